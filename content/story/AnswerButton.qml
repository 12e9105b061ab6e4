import QtQuick
import Matinee
import theme

// A plain answer.
AnswerCard {
    id: root
    AnswerButton { button: root.button; label: root.label }
    ChangingChoiceHeight { background: root.background; text: root.textItem }
}
