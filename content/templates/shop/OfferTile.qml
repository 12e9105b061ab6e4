import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// The catalogue's offer: a wide, gold-rimmed card with its name, the two things it gives and its price.
Item {
    id: root
    property alias slot: slot
    /// The icon shown when the offer is set up without the shop's atlas.
    property url defaultIcon: ""
    implicitWidth: 1000
    implicitHeight: 600

    ShopOfferSlot {
        id: slot
        icon: picture
        itemButton: cardButton
        nameText: name
        payButton: price.buyButton
        item1CountText: firstCount
        item2CountText: secondCount
        item1Icon: firstIcon
        item2Icon: secondIcon
    }

    Button {
        id: cardButton
        anchors.fill: parent

        T.AbstractButton {
            id: control
            anchors.fill: parent
            enabled: cardButton.interactable
            onClicked: cardButton.click()
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCard
            border.width: 4
            border.color: Theme.gold
            gradient: Gradient {
                GradientStop { position: 0; color: control.down ? Theme.plumLine : "#4a2a4f" }
                GradientStop { position: 1; color: Theme.plum }
            }
        }
    }

    Art {
        id: picture
        width: 280
        height: 280
        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -Theme.spaceL
        color: "transparent"
        source: root.defaultIcon
    }
    Column {
        id: details
        anchors.left: picture.right
        anchors.leftMargin: Theme.spaceM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceL
        spacing: Theme.spaceS

        Caption { term: "Shop/Offer_Badge"; color: Theme.coral; maximumLineCount: 1 }
        // One line in most languages, so that the counts keep clear of the price.
        Title { id: name; width: parent.width; maximumLineCount: 2; font.bold: true }
        Row {
            spacing: Theme.spaceS
            Art { id: firstIcon; width: 80; height: 80; color: "transparent" }
            Title { id: firstCount; anchors.verticalCenter: parent.verticalCenter; color: Theme.popcorn }
            Item { width: Theme.spaceS; height: 1 }
            Art { id: secondIcon; width: 80; height: 80; color: "transparent" }
            Title { id: secondCount; anchors.verticalCenter: parent.verticalCenter; color: Theme.gold }
        }
    }
    PriceButton {
        id: price
        width: 520
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceM
    }
}
