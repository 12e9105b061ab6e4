import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A round back button with a chevron, for the corners of the in-story screen.
Button {
    id: root
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    T.AbstractButton {
        id: control
        anchors.fill: parent
        enabled: root.interactable
        onClicked: root.click()
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: control.down ? Theme.plumLine : Theme.plumRaised
        opacity: control.enabled ? 0.92 : 0.5
        border.width: 3
        border.color: Theme.plumLine
        scale: control.down ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }

        // Two rounded strokes make the chevron.
        Repeater {
            model: [-45, 45]
            Rectangle {
                required property int modelData
                width: 44
                height: 10
                radius: 5
                color: Theme.cream
                x: parent.width / 2 - 14
                y: parent.height / 2 - height / 2
                rotation: modelData
                transformOrigin: Item.Left
            }
        }
    }
}
