import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A balance: the currency's icon and amount on a pill; a tap opens the shop on that currency.
Item {
    id: root
    property int currency: 1
    property string categoryId: ""
    property int source: 0
    property var categoriesView: null
    property url icon: currency === 2 ? Qt.resolvedUrl("../../art/currency/Ticket.svg")
                                      : Qt.resolvedUrl("../../art/currency/Popcorn.svg")
    /// The icon, amount and plus, for a panel fitter to measure.
    property alias content: row
    implicitWidth: Math.max(260, row.width + 2 * Theme.spaceS)
    implicitHeight: Theme.touchTarget

    CurrencyElementView {
        currency: root.currency
        categoryId: root.categoryId
        source: root.source
        valueText: amount
        button: press
        categoriesView: root.categoriesView
    }

    Button {
        id: press
        anchors.fill: parent

        T.AbstractButton {
            id: control
            anchors.fill: parent
            enabled: press.interactable
            onClicked: press.click()
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.down ? Theme.plumLine : Theme.plum
            border.width: 3
            border.color: root.currency === 2 ? Theme.gold : Theme.popcorn
        }
    }
    // Laid out by bindings, not by a row's layout pass, so that its width is known as soon as the amount is.
    Item {
        id: row
        readonly property real gap: Theme.spaceS / 2
        anchors.centerIn: parent
        width: coin.width + row.gap + amount.width + row.gap + plus.width
        height: 80
        Art {
            id: coin
            width: 80
            height: 80
            anchors.verticalCenter: parent.verticalCenter
            source: root.icon
            color: "transparent"
        }
        Title {
            id: amount
            x: coin.width + row.gap
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 1
            color: root.currency === 2 ? Theme.gold : Theme.popcorn
        }
        // A plus: more of it is to be had in the shop.
        Rectangle {
            id: plus
            x: amount.x + amount.width + row.gap
            width: 48
            height: 48
            radius: 24
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.coral
            Text { anchors.centerIn: parent; text: "+"; color: Theme.onAccent; font.pixelSize: 44; font.bold: true }
        }
    }
}
