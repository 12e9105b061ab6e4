import QtQuick
import Matinee
import Matinee.Skeleton

// DrakeKQ on the shared rig: wears the player's skins, cross-fades emotions, fades in and out, and moves the
// mouth while a line is revealed.
Item {
    width: 600
    height: 1200

    CharacterData {
        id: data
        characterId: "DrakeKQ"
        emotionsData: [
            {emotionName: "Neutral", stateID: 0},
            {emotionName: "Happy", stateID: 1},
            {emotionName: "Sad", stateID: 2},
            {emotionName: "Angry", stateID: 3},
            {emotionName: "Surprised", stateID: 4},
            {emotionName: "Laugh", stateID: 5}
        ]
    }
    GenericController {
        currentData: data
        skeleton: figure
        onIsSpeakingChanged: (speaking) => speaking ? figure.SetAnimation(1, "talk", true) : figure.ClearTrack(1)
    }

    SkeletonItem {
        id: figure
        anchors.fill: parent
        source: Qt.resolvedUrl("../rig/DrakeKQ.json")
        tint: Qt.rgba(1, 1, 1, 0)
    }
}
