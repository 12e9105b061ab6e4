import QtQuick
import Matinee
import theme

// Asks before currency is spent: the price with its currency's icon, then buy or cancel.
Dialog {
    PurchaseConfirmationWindowView {
        confirmButton: buy
        unconfirmButton: cancel
        softCurrencyIcon: Qt.resolvedUrl("../../art/currency/Popcorn.svg")
        hardCurrencyIcon: Qt.resolvedUrl("../../art/currency/Ticket.svg")
        currencyImage: icon
        costText: cost
    }

    Heading { term: "UI/Purchase_Confirmation_Title"; horizontalAlignment: Text.AlignHCenter }
    Body { term: "UI/Purchase_Confirmation_Text"; horizontalAlignment: Text.AlignHCenter }

    Item {
        implicitHeight: price.height + Theme.spaceS

        Rectangle {
            id: price
            anchors.centerIn: parent
            width: priceRow.width + 2 * Theme.spaceL
            height: 152
            radius: height / 2
            color: Theme.plum
            border.width: 2
            border.color: Theme.plumLine

            Row {
                id: priceRow
                anchors.centerIn: parent
                spacing: Theme.spaceS

                Art {
                    id: icon
                    width: 112
                    height: 112
                    anchors.verticalCenter: parent.verticalCenter
                    source: Qt.resolvedUrl("../../art/currency/Popcorn.svg")
                }
                Heading {
                    id: cost
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.gold
                    maximumLineCount: 1
                }
            }
        }
    }

    PrimaryButton { id: buy; term: "UI/Buy" }
    QuietButton { id: cancel; term: "UI/Cancel" }
}
