import QtQuick
import Matinee
import theme

// The printer of hints: a card with a gold edge near the top of the text area.
Group {
    id: panel
    anchors.fill: parent

    PrinterPanel { panel: panel; content: box; textLabel: line }

    AnchoredBox {
        id: box
        pivotY: 1
        anchoredY: 560
        width: 960
        height: title.height + line.height + 3 * Theme.spaceM
        x: (parent.width - width) / 2

        Card { anchors.fill: parent; color: Theme.plumRaised; border.color: Theme.gold; border.width: 4 }
        Caption {
            id: title
            x: Theme.spaceL
            y: Theme.spaceM
            term: "Story/Hint_Title"
            color: Theme.gold
        }
        DialogueText { id: line; width: parent.width - 2 * Theme.spaceL; x: Theme.spaceL; y: title.y + title.height + Theme.spaceS / 2 }
    }
}
