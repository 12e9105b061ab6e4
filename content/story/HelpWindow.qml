import QtQuick
import Matinee
import theme

// The printer of hints: a card with a gold edge that grows upwards from just above the dialogue box's name plate,
// so the line it interrupts stays readable below it.
Group {
    id: panel
    anchors.fill: parent

    PrinterPanel { panel: panel; content: box; textLabel: line }

    AnchoredBox {
        id: box
        pivotY: 0
        anchoredY: 300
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
