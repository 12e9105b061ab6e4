import QtQuick
import Matinee
import theme

// A notice at the top of the screen that fades out by itself; it never dims or blocks the rest of the screen.
Item {
    anchors.fill: parent

    InGameNotificationView {
        canvas: toast
        notificationText: message
        notificationIcon: icon
        fadeDuration: 0.5
        disableAfterFade: true
    }

    Group {
        id: toast
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceXL + Theme.spaceL
        width: 960
        height: Math.max(icon.height, message.implicitHeight) + 2 * Theme.spaceM

        // The notice takes the touches that land on it, until it has faded.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Card {
            anchors.fill: parent
            border.color: Theme.coral
            border.width: 3
        }

        Art {
            id: icon
            x: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120
            source: Qt.resolvedUrl("../../art/windows/Notice.svg")
        }

        Body {
            id: message
            anchors.left: icon.right
            anchors.leftMargin: Theme.spaceM
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 3
        }
    }
}
