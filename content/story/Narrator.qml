import QtQuick
import Matinee
import theme

// The printer of narration: a quieter ink card without a name.
Group {
    id: panel
    anchors.fill: parent
    onVisibleChanged: if (visible) heights.OnDialoguePanelEnabled()

    PrinterPanel { panel: panel; content: box; textLabel: line }

    AnchoredBox {
        id: box
        objectName: "narratorBox"
        // Narration grows upwards from its place, leaving the room below to the answers.
        pivotY: 0
        anchoredY: 90
        width: 1000
        height: 187
        x: (parent.width - width) / 2

        ChangingDialoguePanelHeight { id: heights; canvasGroup: panel; background: box; storyText: line }

        Card { anchors.fill: parent; color: Theme.ink; opacity: 0.94 }
        DialogueText {
            id: line
            width: parent.width - 2 * Theme.spaceL
            x: Theme.spaceL
            y: 60
            color: Theme.creamMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
