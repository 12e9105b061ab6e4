import QtQuick
import Matinee
import theme

// The first evening at the cinema: three posters, one tap starts that story.
Item {
    id: screen
    anchors.fill: parent

    ChooseStoryView {
        story1Button: school
        story2Button: movie
        story3Button: music
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.ink }
            GradientStop { position: 1.0; color: Theme.plum }
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 2 * Theme.spaceXL
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            y: Theme.spaceXL
            width: parent.width
            spacing: Theme.spaceM

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 940
                horizontalAlignment: Text.AlignHCenter
                term: "UI/Choose_Story_Title"
                font.pixelSize: Theme.typeDisplay
            }
            Body {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 900
                horizontalAlignment: Text.AlignHCenter
                color: Theme.creamMuted
                term: "UI/Choose_Story_Text"
            }
            Item { width: 1; height: Theme.spaceS }
            Poster { id: school; objectName: "story1"; anchors.horizontalCenter: parent.horizontalCenter; term: "Stories/StorySchool/Name"; cover: "../../stories/StorySchool/art/cover/full.svg" }
            Poster { id: movie; objectName: "story2"; anchors.horizontalCenter: parent.horizontalCenter; term: "Stories/StoryMovie/Name"; cover: "../../stories/StoryMovie/art/cover/full.svg" }
            Poster { id: music; objectName: "story3"; anchors.horizontalCenter: parent.horizontalCenter; term: "Stories/StoryMusic/Name"; cover: "../../stories/StoryMusic/art/cover/full.svg" }
        }
    }
}
