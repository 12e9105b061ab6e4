import QtQuick
import Matinee
import theme

// The answers of a choice against the clock: a gold countdown above the cards; when it runs out, one answer is
// taken at random.
Item {
    id: root
    anchors.fill: parent

    TimeLimitedPanel {
        container: list
        buttonTemplate: "AnswerButton"
        timeForAnswer: 10
        timerText: count
        onAnswersShown: move.panelTransition()
        onAnswersGone: move.transitionToDefaultPosition()
    }
    ChoicePanelTransition { id: move; choicePanel: box; answerList: list }

    AnchoredBox {
        id: box
        objectName: "answers"
        // Most of a tall list grows upwards, towards the room the dialogue box leaves.
        pivotY: 0.3
        anchoredY: -543
        width: 960
        height: list.height
        x: (parent.width - width) / 2

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.spaceS
            width: 112
            height: 112
            radius: width / 2
            color: Theme.ink
            border.color: Theme.gold
            border.width: 6
            Label {
                id: count
                objectName: "countdown"
                anchors.centerIn: parent
                width: countShown.implicitWidth
                height: countShown.implicitHeight
                Text {
                    id: countShown
                    text: count.text
                    textFormat: Text.PlainText
                    color: Theme.gold
                    font.family: Theme.displayFont
                    font.pixelSize: Theme.typeTitle
                    font.bold: true
                }
            }
        }
        Column { id: list; width: parent.width; spacing: 16 }
    }
}
