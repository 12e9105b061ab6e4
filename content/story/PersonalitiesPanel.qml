import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// The main character's personalities in the top right corner of the story screen: one chip per personality, whose
// description opens under it. It covers the screen but takes taps only on its chips, and anywhere while a
// description is open.
Item {
    id: root
    anchors.fill: parent
    property QtObject widget: personalities

    PersonalitiesWidget {
        id: personalities
        container: chips
        invisibleBackground: background
        personalityUIElementTemplate: Component {
            Item {
                id: element
                width: 196
                height: Theme.touchTarget

                PersonalityUIElement {
                    icon: icon
                    valueText: value
                    button: press
                    canvasGroup: chip
                    descriptionPanel: description
                    titleText: title
                    descriptionText: text
                }

                Group {
                    id: chip
                    anchors.fill: parent
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Theme.plumRaised
                        opacity: 0.94
                        border.width: 3
                        border.color: Theme.plumLine
                    }
                    Art {
                        id: icon
                        x: Theme.spaceS
                        width: 80
                        height: 80
                        anchors.verticalCenter: parent.verticalCenter
                        radius: width / 2
                        color: Theme.plumLine
                    }
                    Title {
                        id: value
                        objectName: "personalityValue"
                        anchors.left: icon.right
                        anchors.leftMargin: Theme.spaceS / 2
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spaceS
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.cream
                        maximumLineCount: 1
                    }
                    Button {
                        id: press
                        objectName: "personalityChip"
                        anchors.fill: parent
                        T.AbstractButton { anchors.fill: parent; enabled: press.interactable; onClicked: press.click() }
                    }
                }

                Card {
                    id: description
                    objectName: "personalityDescription"
                    // Right-aligned with the row of chips, so it stays on screen under any of them.
                    y: parent.height + Theme.spaceS
                    x: element.parent ? element.parent.width - element.x - width : parent.width - width
                    width: 640
                    height: descriptionColumn.implicitHeight + 2 * Theme.spaceM
                    Column {
                        id: descriptionColumn
                        x: Theme.spaceM
                        y: Theme.spaceM
                        width: parent.width - 2 * Theme.spaceM
                        spacing: Theme.spaceS / 2
                        Title { id: title; objectName: "personalityTitle"; width: parent.width; color: Theme.gold }
                        Body { id: text; objectName: "personalityText"; width: parent.width }
                    }
                }
            }
        }
    }

    Button {
        id: background
        objectName: "personalitiesBackground"
        anchors.fill: parent
        T.AbstractButton { anchors.fill: parent; onClicked: background.click() }
    }

    Row {
        id: chips
        objectName: "personalityChips"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spaceM
        spacing: Theme.spaceS
        layoutDirection: Qt.RightToLeft
    }
}
