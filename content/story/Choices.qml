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
        onAnswersShown: move.PanelTransition()
        onAnswersGone: move.TransitionToDefaultPosition()
    }
    ChoicePanelTransition { id: move; choicePanel: box; answerList: list }

    // The box reaches from its place up to just under the dialogue box, and the cards hang from its top edge, so
    // the first answer sits right below the line that asked, however many answers follow.
    AnchoredBox {
        id: box
        objectName: "answers"
        pivotY: 0
        anchoredY: -543
        width: 960
        height: 530
        x: (parent.width - width) / 2
        Column { id: list; width: parent.width; spacing: 16 }
    }
}
