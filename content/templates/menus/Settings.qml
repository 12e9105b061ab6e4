import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// The settings: the game's language, and the way back to the menu.
Item {
    id: screen
    anchors.fill: parent

    SettingsView {
        id: settings
        languageDropdown: languages
        returnBackButton: back
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.plum }
            GradientStop { position: 1.0; color: Theme.ink }
        }
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: 220

        Button {
            id: back
            objectName: "backButton"
            x: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touchTarget
            height: Theme.touchTarget
            term: "UI/Back"

            T.AbstractButton {
                id: backControl
                anchors.fill: parent
                enabled: back.interactable
                onClicked: back.click()
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: backControl.down ? Theme.plumLine : Theme.plumRaised
                border.width: 3
                border.color: Theme.plumLine
                Text {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: -4
                    text: "\u2039"
                    color: Theme.cream
                    font.pixelSize: 96
                    font.family: Theme.textFont
                }
            }
        }
        Heading {
            anchors.centerIn: parent
            term: "UI/Settings"
        }
    }

    Card {
        id: languageCard
        anchors.top: header.bottom
        anchors.topMargin: Theme.spaceM
        x: Theme.spaceL
        width: parent.width - 2 * Theme.spaceL
        height: languageColumn.height + 2 * Theme.spaceL
        z: 1

        Column {
            id: languageColumn
            x: Theme.spaceL
            y: Theme.spaceL
            width: parent.width - 2 * Theme.spaceL
            spacing: Theme.spaceS

            Title { term: "UI/Language"; color: Theme.popcorn; width: parent.width }
            Caption { term: "UI/Language_Hint"; width: parent.width }
            Item { width: 1; height: Theme.spaceS }
            Choice {
                id: languages
                objectName: "languages"
                width: parent.width
                onChosen: index => settings.OnLanguageChanged(index)
            }
        }
    }

    Image {
        source: "../../stories/StoryMovie/art/cover/full.svg"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceXL
        width: 520
        height: 520
        sourceSize: Theme.pictureSize(width, height)
        opacity: 0.18
    }
}
