import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// The look shared by every answer: a rounded plum card that presses in, with the answer's text. The card is as
// tall as its text plus a margin (set by the button's height component), never below a touch target. The text keeps
// the same inset on both sides, so it stays centred and clear of what an answer shows at either edge.
Item {
    id: root
    property alias button: tap
    property alias label: text
    property alias background: card
    property alias textItem: text
    property color fill: Theme.plumRaised
    property color edge: Theme.plumLine
    property real textInset: Theme.spaceL

    width: parent ? parent.width : 960
    height: card.height

    Button {
        id: tap
        anchors.fill: card
        T.AbstractButton {
            id: control
            anchors.fill: parent
            enabled: tap.interactable
            onClicked: tap.click()
        }
    }
    Rectangle {
        id: card
        width: root.width
        height: Theme.touchTarget
        radius: Theme.radiusSmall + 8
        color: control.down ? Theme.plumLine : root.fill
        border.width: 3
        border.color: control.down ? Theme.coral : root.edge
        scale: control.down ? 0.98 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }
    }
    DialogueText {
        id: text
        anchors.verticalCenter: card.verticalCenter
        x: root.textInset
        width: root.width - 2 * root.textInset
        pixelSize: 42
        horizontalAlignment: Text.AlignHCenter
    }
}
