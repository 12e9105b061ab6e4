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
        onAnswersShown: move.PanelTransition()
        onAnswersGone: move.TransitionToDefaultPosition()
    }
    ChoicePanelTransition { id: move; choicePanel: box; answerList: list }

    // As with the plain answers, the cards hang from the top of the box, just under the dialogue box; the
    // countdown heads them.
    AnchoredBox {
        id: box
        objectName: "answers"
        pivotY: 0
        anchoredY: -543
        width: 960
        height: 530
        x: (parent.width - width) / 2

        Rectangle {
            id: clock
            anchors.horizontalCenter: parent.horizontalCenter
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
        Column { id: list; y: clock.height + Theme.spaceS; width: parent.width; spacing: 16 }
    }
}
