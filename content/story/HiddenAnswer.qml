import QtQuick
import Matinee
import theme

// An answer locked behind a personality: a lock that opens once the story allows it, and the character's value of
// the personality it depends on.
AnswerCard {
    id: root
    textInset: Math.max(status.x + status.width, pill.width) + 2 * Theme.spaceS

    HiddenAnswerButton {
        id: hidden
        button: root.button
        label: root.label
        unlockStatus: status
        personalityIcon: icon
        personalityValue: value
        okStatusSprite: "image://sprites/StoryIcons/lock_open"
        failStatusSprite: "image://sprites/StoryIcons/lock_closed"
        enoughColor: Theme.cream
        notEnoughColor: Theme.disabledText
        notEnoughNotification: "Notifications/Hidden_Answer_Locked"
    }
    ChangingChoiceHeight { background: root.background; text: root.textItem }

    Art {
        id: status
        objectName: "lockStatus"
        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64
        color: "transparent"
    }
    Rectangle {
        id: pill
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceS
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 76
        radius: height / 2
        color: Theme.ink
        border.color: hidden.valueColor
        border.width: 2
        Row {
            anchors.centerIn: parent
            spacing: 10
            Art {
                id: icon
                objectName: "personalityIcon"
                width: 44
                height: 44
                tinted: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: value
                objectName: "personalityValue"
                width: valueShown.implicitWidth
                height: valueShown.implicitHeight
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: valueShown
                    text: value.text
                    textFormat: Text.PlainText
                    color: hidden.valueColor
                    font.family: Theme.textFont
                    font.pixelSize: Theme.typeCaption + 4
                    font.bold: true
                }
            }
        }
    }
}
