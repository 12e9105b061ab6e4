import QtQuick
import Matinee
import theme

// The stage of a story, back to front: backgrounds, characters, then the printers, answers and windows. A tap
// that no button takes moves the story on. The printers, answers and windows keep to an area 1920 high at the
// bottom, so taller screens give the extra room to the scene. A screen shorter than that (a tablet held upright)
// gets the stage laid out 1920 high and scaled down to fit, so faces, lines and answers stay in view as on a phone.
Item {
    id: root
    anchors.fill: parent

    StoryStageView { id: stage; backgrounds: backgrounds; characters: characters; ui: ui }
    RelativeCharactersPlacement {}

    Rectangle { anchors.fill: parent; color: Theme.ink }
    Item {
        id: area
        readonly property real fit: Math.min(1, root.height / 1920)
        width: root.width / fit
        height: root.height / fit
        scale: fit
        transformOrigin: Item.TopLeft

        Item { id: backgrounds; width: parent.width; height: parent.height }
        Item { id: characters; width: parent.width; height: parent.height }
        MouseArea { anchors.fill: parent; onClicked: stage.tap() }
        Item {
            id: ui
            objectName: "storyUI"
            // How far the story's bar (the way back and the chips, drawn over the stage at the screen's own scale)
            // reaches down into this area; below zero when the area starts lower than the bar's end.
            readonly property real storyBarReach: (Theme.touchTarget + Theme.spaceM) / area.fit - y
            width: parent.width
            height: 1920
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
