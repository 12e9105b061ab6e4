import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A rounded field that opens a list of options below it.
Dropdown {
    id: root
    implicitWidth: 720
    implicitHeight: Theme.touchTarget

    T.ComboBox {
        id: control
        anchors.fill: parent
        model: root.options
        currentIndex: root.index
        enabled: root.interactable
        onActivated: index => root.choose(index)

        background: Rectangle {
            radius: Theme.radiusSmall
            color: control.down ? Theme.plumLine : Theme.plumRaised
            border.width: 3
            border.color: control.enabled ? Theme.plumLine : Theme.disabledFill
        }
        contentItem: Text {
            leftPadding: Theme.spaceM
            rightPadding: Theme.spaceL + Theme.spaceM
            text: control.displayText
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: control.enabled ? Theme.cream : Theme.disabledText
            font.family: Theme.textFont
            font.pixelSize: Theme.typeBody
        }
        indicator: Text {
            x: control.width - width - Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25be"
            color: Theme.coral
            font.pixelSize: Theme.typeTitle
        }
        delegate: T.ItemDelegate {
            width: control.width
            implicitHeight: Theme.touchTarget
            highlighted: control.highlightedIndex === index
            contentItem: Text {
                leftPadding: Theme.spaceM
                text: modelData
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: index === control.currentIndex ? Theme.coral : Theme.cream
                font.family: Theme.textFont
                font.pixelSize: Theme.typeBody
            }
            background: Rectangle { color: parent.down || parent.highlighted ? Theme.plumLine : "transparent" }
        }
        // The list opens above everything, outside the canvas, so it takes the canvas's scale itself.
        popup: T.Popup {
            y: control.height + Theme.spaceS * root.canvasScale
            width: control.width
            implicitHeight: Math.min(contentItem.implicitHeight, Theme.touchTarget * 6)
            transformOrigin: T.Popup.TopLeft
            scale: root.canvasScale
            padding: 0
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: control.delegateModel
                currentIndex: control.highlightedIndex
                boundsBehavior: Flickable.StopAtBounds
            }
            background: Rectangle {
                radius: Theme.radiusSmall
                color: Theme.plumRaised
                border.width: 3
                border.color: Theme.plumLine
            }
        }
    }
}
