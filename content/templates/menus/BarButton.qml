import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// One button of the bottom bar: an icon over its caption.
Button {
    id: barButton
    property url icon
    width: 300
    height: 150

    T.AbstractButton {
        id: barControl
        anchors.fill: parent
        enabled: barButton.interactable
        onClicked: barButton.click()
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: Theme.radiusSmall
        color: barControl.down ? Theme.plumLine : "transparent"
    }
    Image {
        id: barIcon
        source: barButton.icon
        width: 72
        height: 72
        sourceSize: Theme.pictureSize(width, height)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        scale: barControl.down ? 0.92 : 1
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: barIcon.bottom
        anchors.topMargin: 6
        text: barButton.text
        textFormat: Text.PlainText
        color: Theme.cream
        font.family: Theme.textFont
        font.pixelSize: Theme.typeCaption
    }
}
