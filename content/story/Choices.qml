import QtQuick
import Matinee
import theme

// The answers of a choice, one card each, below the line that asked.
Item {
    id: root
    anchors.fill: parent

    AnswerPanel {
        container: list
        buttonTemplate: "AnswerButton"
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
        Column { id: list; width: parent.width; spacing: 16 }
    }
}
