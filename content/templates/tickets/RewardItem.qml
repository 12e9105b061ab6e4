import QtQuick
import Matinee
import theme

// One reward of the calendar: its icon over its amount.
Card {
    width: 220
    height: 260
    color: Theme.plum

    ItemView { icon: picture; amountText: amount }

    Art {
        id: picture
        width: 120
        height: 120
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spaceM
        color: "transparent"
    }
    Title {
        id: amount
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceM
        maximumLineCount: 1
        color: Theme.popcorn
    }
}
