import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A poster that starts its story: cover, name and a coral play mark.
Button {
    id: poster
    property url cover
    width: 940
    height: 440

    T.AbstractButton {
        id: posterControl
        anchors.fill: parent
        enabled: poster.interactable
        onClicked: poster.click()
    }
    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radiusCard
        color: Theme.plumRaised
        border.width: posterControl.down ? 6 : 2
        border.color: posterControl.down ? Theme.coral : Theme.plumLine
        scale: posterControl.down ? 0.98 : 1
        clip: true
        Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }

        Image {
            x: 20
            y: 20
            width: 400
            height: 400
            source: poster.cover
            sourceSize: Theme.pictureSize(width, height)
            fillMode: Image.PreserveAspectCrop
        }
        // Two lines at most, above the play mark.
        Text {
            x: 460
            y: 60
            width: parent.width - x - Theme.spaceL
            text: poster.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 0.95
            color: Theme.cream
            font.family: Theme.displayFont
            font.pixelSize: Theme.typeHeading
            font.bold: true
        }
        Rectangle {
            x: 460
            y: parent.height - height - 48
            width: 136
            height: 136
            radius: 68
            color: posterControl.down ? Theme.coralPressed : Theme.coral
            Image {
                anchors.centerIn: parent
                source: "../../art/icons/play.svg"
                width: 72
                height: 72
                sourceSize: Theme.pictureSize(width, height)
            }
        }
    }
}
