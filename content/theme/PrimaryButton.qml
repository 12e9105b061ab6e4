import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// The main action of a screen: a coral pill with dark text.
Button {
    id: root
    // Room kept clear at the right end for a picture, such as the price of the action; the caption centres on the
    // rest.
    property real endRoom: 0
    implicitWidth: Math.max(480, caption.implicitWidth + 2 * Theme.spaceL + endRoom)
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
        color: !control.enabled ? Theme.disabledFill : control.down ? Theme.coralPressed : Theme.coral
        scale: control.down ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }

        Text {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -root.endRoom / 2
            width: Math.min(implicitWidth, parent.width - 2 * Theme.spaceM - root.endRoom)
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: control.enabled ? Theme.onAccent : Theme.disabledText
            font.family: Theme.textFont
            font.pixelSize: Theme.typeButton
            font.bold: true
        }
    }
}
