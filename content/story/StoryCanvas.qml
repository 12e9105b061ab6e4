import QtQuick
import Matinee
import theme

// The in-story screen above the stage: the way back to the menu, the personalities of the main character and what
// the others think of her.
Item {
    id: root
    anchors.fill: parent

    StoryView {
        returnBackButton: back
        personalitiesWidget: personalities.widget
    }

    BackButton {
        id: back
        objectName: "returnBack"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: Theme.spaceM
    }

    PersonalitiesPanel { id: personalities; objectName: "personalitiesSlot" }

    ReputationPanel {}
}
