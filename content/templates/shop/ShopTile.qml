import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// One shop item on a rounded card: its icon, how much it gives, and its price button. The whole card is a button.
Item {
    id: root
    property alias slot: slot
    /// The icon shown when the tile is set up without the shop's atlas.
    property url defaultIcon: ""
    /// True where the tile sits outside the first frame of its screen (see Picture).
    property alias iconAsynchronous: picture.asynchronous
    implicitWidth: 480
    implicitHeight: 480

    ShopItemSlot {
        id: slot
        icon: picture
        itemButton: cardButton
        nameText: amount
        payButton: price.buyButton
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
        Card {
            anchors.fill: parent
            color: control.down ? Theme.plumLine : Theme.plumRaised
            gradient: Gradient {
                GradientStop { position: 0; color: control.down ? Theme.plumLine : Theme.plumRaised }
                GradientStop { position: 1; color: Theme.plum }
            }
        }
    }

    Art {
        id: picture
        width: Math.min(190, root.height - 290)
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceS
        color: "transparent"
        source: root.defaultIcon
    }
    Title {
        id: amount
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        width: Math.min(implicitWidth, root.width - 2 * Theme.spaceM)
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        color: Theme.popcorn
    }
    PriceButton {
        id: price
        width: root.width - 2 * Theme.spaceM
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceM
    }
}
