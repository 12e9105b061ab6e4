import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// One tile of the dressing room: a skin's picture on a card, ringed in coral while selected, with a gold
// "worn" ribbon while the character wears it.
Button {
    id: root
    width: 300
    height: 340

    SkinUIElement {
        skinImage: picture
        button: root
        selectableObjects: [ringLook]
        appliedObjects: [wornLook]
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
        scale: control.down ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }
    }
    Art {
        id: picture
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -10
        width: 236
        height: 236
        color: Theme.plum
        radius: Theme.radiusSmall
    }
    Rectangle {
        id: worn
        objectName: "worn"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        width: wornText.implicitWidth + 2 * Theme.spaceM
        height: 60
        radius: height / 2
        color: Theme.gold

        SetActiveSelectableUIElement { id: wornLook; isSelectable: true }

        Caption {
            id: wornText
            anchors.centerIn: parent
            term: "UI/Skin_Worn"
            color: Theme.onAccent
            maximumLineCount: 1
        }
    }
    Rectangle {
        id: ring
        objectName: "ring"
        visible: false
        anchors.fill: parent
        radius: Theme.radiusCard
        color: "transparent"
        border.width: 8
        border.color: Theme.coral

        SetActiveSelectableUIElement { id: ringLook; isSelectable: true }
    }
}
