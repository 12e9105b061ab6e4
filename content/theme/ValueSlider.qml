import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A coral track with a cream knob big enough for a thumb.
Slider {
    id: root
    implicitWidth: 720
    implicitHeight: Theme.touchTarget

    T.Slider {
        id: control
        anchors.fill: parent
        from: root.from
        to: root.to
        value: root.value
        enabled: root.interactable
        onMoved: root.moveTo(value)

        background: Rectangle {
            x: control.leftPadding
            y: control.topPadding + control.availableHeight / 2 - height / 2
            width: control.availableWidth
            height: 16
            radius: 8
            color: Theme.plumLine

            Rectangle {
                width: control.visualPosition * parent.width
                height: parent.height
                radius: 8
                color: control.enabled ? Theme.coral : Theme.disabledFill
            }
        }
        handle: Rectangle {
            x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
            y: control.topPadding + control.availableHeight / 2 - height / 2
            width: 72
            height: 72
            radius: 36
            color: control.enabled ? Theme.cream : Theme.disabledText
            scale: control.pressed ? 1.12 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }
        }
    }
}
