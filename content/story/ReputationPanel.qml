import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// What the characters of a story think of the heroine: a round heart button beside the way back opens a card with
// a story picker and one row per reputation entry. It covers the screen but takes taps only on its button and card.
Item {
    id: root
    anchors.fill: parent

    RepuatationPanelView {
        openButton: open
        panel: panel
        dropdown: stories
        contentPanel: rows
        optionTerms: ["Stories/StorySchool/Name", "Stories/StoryMovie/Name", "Stories/StoryMusic/Name"]
        optionStories: ["StorySchool", "StoryMovie", "StoryMusic"]
        reputationView: Component {
            Item {
                width: parent ? parent.width : 0
                height: Math.max(key.implicitHeight, value.implicitHeight) + Theme.spaceS

                CharacterReputationView { key: key; value: value }

                Body {
                    id: key
                    objectName: "reputationKey"
                    anchors.left: parent.left
                    anchors.right: value.left
                    anchors.rightMargin: Theme.spaceS
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLineCount: 1
                }
                Title {
                    id: value
                    objectName: "reputationValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.gold
                    maximumLineCount: 1
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Theme.plumLine
                }
            }
        }
    }

    Button {
        id: open
        objectName: "reputationButton"
        x: Theme.spaceM + Theme.touchTarget + Theme.spaceS
        y: Theme.spaceM
        width: Theme.touchTarget
        height: Theme.touchTarget

        T.AbstractButton {
            id: openControl
            anchors.fill: parent
            enabled: open.interactable
            onClicked: open.click()
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: openControl.down ? Theme.plumLine : panel.visible ? Theme.coral : Theme.plumRaised
            opacity: openControl.enabled ? 0.92 : 0.5
            border.width: 3
            border.color: panel.visible ? Theme.coralPressed : Theme.plumLine
            scale: openControl.down ? 0.94 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }

            // A heart: a square on its corner with two round lobes.
            Item {
                width: 56
                height: 56
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 2
                property color ink: panel.visible ? Theme.onAccent : Theme.coral
                Rectangle { x: 10; y: 8; width: 36; height: 36; rotation: 45; color: parent.ink; antialiasing: true }
                Rectangle { x: -3; y: -4; width: 36; height: 36; radius: 18; color: parent.ink; antialiasing: true }
                Rectangle { x: 23; y: -4; width: 36; height: 36; radius: 18; color: parent.ink; antialiasing: true }
            }
        }
    }

    // While the card is open a tap beside it closes it and does not move the story on.
    MouseArea {
        objectName: "reputationOutside"
        anchors.fill: parent
        visible: panel.visible
        onClicked: open.click()
    }

    Card {
        id: panel
        objectName: "reputationPanel"
        visible: false
        x: Theme.spaceM
        anchors.top: open.bottom
        anchors.topMargin: Theme.spaceS
        width: parent.width - 2 * Theme.spaceM
        height: column.implicitHeight + 2 * Theme.spaceM

        // Taps on the card do not move the story on.
        MouseArea { anchors.fill: parent }

        Column {
            id: column
            x: Theme.spaceM
            y: Theme.spaceM
            width: parent.width - 2 * Theme.spaceM
            spacing: Theme.spaceS

            Title { width: parent.width; term: "Story/Reputation_Title"; color: Theme.gold }
            Choice { id: stories; objectName: "reputationStories"; width: parent.width }
            Flickable {
                width: parent.width
                height: Math.min(rows.implicitHeight, 960)
                contentHeight: rows.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column { id: rows; objectName: "reputationRows"; width: parent.width }
            }
            Caption {
                width: parent.width
                visible: rows.visibleChildren.length === 0
                term: "Story/Reputation_Empty"
                color: Theme.creamMuted
            }
        }
    }
}
