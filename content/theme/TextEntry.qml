import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A rounded field for a line of typed text; it shows what is typed as plain text.
InputField {
    id: root
    implicitWidth: 720
    implicitHeight: Theme.touchTarget

    T.TextField {
        id: field
        anchors.fill: parent
        text: root.text
        placeholderText: root.placeholder
        maximumLength: root.characterLimit > 0 ? root.characterLimit : 32767
        enabled: root.interactable
        onTextEdited: root.edit(text)
        onAccepted: root.submit()
        leftPadding: Theme.spaceM
        rightPadding: Theme.spaceM
        verticalAlignment: TextInput.AlignVCenter
        color: enabled ? Theme.cream : Theme.disabledText
        placeholderTextColor: Theme.creamMuted
        selectionColor: Theme.coral
        selectedTextColor: Theme.onAccent
        font.family: Theme.textFont
        font.pixelSize: Theme.typeBody
        inputMethodHints: Qt.ImhNoPredictiveText

        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.plumRaised
            border.width: field.activeFocus ? 4 : 3
            border.color: field.activeFocus ? Theme.coral : Theme.plumLine
        }

        Text {
            visible: field.text.length === 0 && !field.activeFocus
            anchors.fill: parent
            leftPadding: field.leftPadding
            verticalAlignment: Text.AlignVCenter
            text: field.placeholderText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: field.placeholderTextColor
            font: field.font
        }
    }
}
