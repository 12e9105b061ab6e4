import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A category tab: a pill that fills with coral while its category is shown.
Item {
    id: root
    width: 300
    height: Theme.touchTarget

    ShopCategoryView {
        nameText: label
        button: tab
        selectables: [selectedLook]
    }

    Button {
        id: tab
        anchors.fill: parent

        T.AbstractButton {
            id: control
            anchors.fill: parent
            enabled: tab.interactable
            onClicked: tab.click()
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.down ? Theme.plumLine : Theme.plum
            border.width: 3
            border.color: Theme.plumLine
        }
        Rectangle {
            id: fill
            anchors.fill: parent
            radius: height / 2
            color: Theme.coral
            visible: false
            SetActiveSelectableUIElement { id: selectedLook; isSelectable: true }
        }
    }
    Body {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * Theme.spaceS)
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        color: fill.visible ? Theme.onAccent : Theme.cream
    }
}
