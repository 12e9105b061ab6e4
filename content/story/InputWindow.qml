import QtQuick
import Matinee
import theme

// The story asks the player for a name: a card over the dimmed stage with the suggested name, a field and a
// confirm button. An empty field keeps the suggestion; without one, a name must be typed. The card rises while a
// tall on-screen keyboard is open.
Item {
    id: root
    anchors.fill: parent

    VariableInputPanel { inputField: field; submitButton: confirm; window: card }

    StageScrim {}

    AnchoredBox {
        id: card
        objectName: "inputCard"
        width: 960
        height: column.implicitHeight + 2 * Theme.spaceL
        x: (parent.width - width) / 2
        anchoredY: 0

        Card { anchors.fill: parent }

        Column {
            id: column
            x: Theme.spaceL
            y: Theme.spaceL
            width: parent.width - 2 * Theme.spaceL
            spacing: Theme.spaceM

            Heading {
                width: parent.width
                term: "Story/Name_Input_Title"
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spaceS
                visible: field.placeholder.length > 0
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    term: "Story/Name_Input_Suggestion"
                    color: Theme.creamMuted
                }
                Title {
                    objectName: "suggestedName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, column.width - 320)
                    text: field.placeholder
                    color: Theme.gold
                    maximumLineCount: 1
                }
            }
            TextEntry {
                id: field
                objectName: "nameField"
                width: parent.width
                // Long enough for any name, short enough for the speaker's plate.
                characterLimit: 20
            }
            PrimaryButton {
                id: confirm
                objectName: "confirmName"
                width: parent.width
                term: "Story/Name_Input_Confirm"
            }
        }
    }
}
