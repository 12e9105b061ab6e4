import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A secondary action: an outlined pill with cream text.
Button {
    id: root
    implicitWidth: Math.max(480, caption.implicitWidth + 2 * Theme.spaceL)
    implicitHeight: Theme.touchTarget + Theme.spaceS

    T.AbstractButton {
        id: control
        anchors.fill: parent
        enabled: root.interactable
        onClicked: root.click()
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.down ? Theme.plumLine : "transparent"
        border.width: 4
        border.color: control.enabled ? Theme.creamMuted : Theme.disabledFill
        scale: control.down ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }

        Text {
            id: caption
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Theme.spaceM)
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: control.enabled ? Theme.cream : Theme.disabledText
            font.family: Theme.textFont
            font.pixelSize: Theme.typeButton
        }
    }
}
