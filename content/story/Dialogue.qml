import QtQuick
import Matinee
import theme

// The printer of spoken lines: a rounded card with the speaker's name on a coral plate.
Group {
    id: panel
    anchors.fill: parent
    onVisibleChanged: if (visible) heights.OnDialoguePanelEnabled()

    PrinterPanel { panel: panel; content: box; textLabel: line; authorLabel: name; namePlate: plate }

    AnchoredBox {
        id: box
        objectName: "dialogueBox"
        pivotY: 1
        anchoredY: 220
        width: 1000
        height: 187
        x: (parent.width - width) / 2

        ChangingDialoguePanelHeight { id: heights; canvasGroup: panel; background: box; storyText: line }

        Card { anchors.fill: parent; color: Theme.plum; opacity: 0.96 }
        DialogueText { id: line; objectName: "dialogueText"; width: parent.width - 2 * Theme.spaceL; x: Theme.spaceL; y: 60 }

        Group {
            id: plate
            x: Theme.spaceL
            y: -height / 2
            height: 72
            SetNamePanelWidth { background: plate; nameText: nameText }
            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.coral }
            Label {
                id: name
                anchors.centerIn: parent
                Text {
                    id: nameText
                    anchors.centerIn: parent
                    text: name.text
                    textFormat: Text.PlainText
                    color: Theme.onAccent
                    font.family: Theme.textFont
                    font.pixelSize: Theme.typeCaption
                    font.bold: true
                }
            }
        }
    }
}
