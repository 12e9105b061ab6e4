import QtQuick
import Matinee
import Matinee.Skeleton

// Noah on the shared rig, laid out at 100 pixels per world unit: he wears the player's skins, cross-fades his
// emotions and fades in and out himself.
Item {
    width: 600
    height: 800

    CharacterData {
        id: data
        characterId: "Noah"
        emotionsData: [
            {emotionName: "neutral", stateID: 0},
            {emotionName: "happy", stateID: 1},
            {emotionName: "sad", stateID: 2},
            {emotionName: "angry", stateID: 3},
            {emotionName: "surprised", stateID: 4},
            {emotionName: "laugh", stateID: 5}
        ]
    }
    GenericController { currentData: data; skeleton: figure }

    SkeletonItem {
        id: figure
        anchors.fill: parent
        source: Qt.resolvedUrl("../rig/rig.json")
        tint: Qt.rgba(1, 1, 1, 0)
    }
}
