import QtQuick
import Matinee
import theme

// The sandbox store's own sheet: plainly not a real store, it names the product and its price and asks to pay.
Dialog {
    PurchaseSheetView {
        productText: product
        priceText: price
        buyButton: buy
        cancelButton: cancel
    }

    Rectangle {
        implicitHeight: badge.implicitHeight + Theme.spaceS
        radius: height / 2
        color: Theme.gold
        Caption {
            id: badge
            anchors.centerIn: parent
            term: "Sandbox/Store_Badge"
            color: Theme.onAccent
            maximumLineCount: 1
        }
    }
    Caption {
        term: "Sandbox/Store_Note"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.creamMuted
    }
    Heading { id: product; horizontalAlignment: Text.AlignHCenter }
    Title { id: price; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; maximumLineCount: 1 }
    PrimaryButton { id: buy; term: "Sandbox/Store_Buy" }
    QuietButton { id: cancel; term: "UI/Cancel" }
}
