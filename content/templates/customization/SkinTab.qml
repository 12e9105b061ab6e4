import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// One tab of the dressing room: a skin type's icon on a rounded plum card, ringed in coral while selected.
Button {
    id: root
    width: 200
    height: 200

    SkinTypeUIElement {
        typeImage: icon
        button: root
        selectableObjects: [ringLook]
    }

    T.AbstractButton {
        id: control
        anchors.fill: parent
        enabled: root.interactable
        onClicked: root.click()
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: control.down ? Theme.plumLine : Theme.plumRaised
        border.width: 3
        border.color: Theme.plumLine
        scale: control.down ? 0.95 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }
    }
    Rectangle {
        id: ring
        visible: false
        anchors.fill: parent
        radius: Theme.radiusCard
        color: "transparent"
        border.width: 8
        border.color: Theme.coral

        SetActiveSelectableUIElement { id: ringLook; isSelectable: true }
    }
    Art {
        id: icon
        anchors.centerIn: parent
        width: 128
        height: 128
        opacity: root.interactable ? 1 : 0.5
    }
}
