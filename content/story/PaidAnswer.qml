import QtQuick
import Matinee
import theme

// An answer that costs popcorn: a popcorn-coloured edge and the price on a pill at the right.
AnswerCard {
    id: root
    edge: Theme.popcorn
    textInset: price.width + 2 * Theme.spaceS

    PaidAnswerButton { button: root.button; label: root.label; costText: cost }
    ChangingChoiceHeight { background: root.background; text: root.textItem }

    Rectangle {
        id: price
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceS
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(150, row.implicitWidth + 2 * Theme.spaceS)
        height: 76
        radius: height / 2
        color: Theme.popcorn
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            PopcornIcon { anchors.verticalCenter: parent.verticalCenter }
            Label {
                id: cost
                objectName: "cost"
                text: "?"
                width: costShown.implicitWidth
                height: costShown.implicitHeight
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: costShown
                    text: cost.text
                    textFormat: Text.PlainText
                    color: Theme.onAccent
                    font.family: Theme.textFont
                    font.pixelSize: Theme.typeCaption + 4
                    font.bold: true
                }
            }
        }
    }
}
