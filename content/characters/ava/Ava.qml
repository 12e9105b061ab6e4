import QtQuick
import Matinee

// Ava on the shared rig: her appearance is an emotion, and her mouth moves while her lines are revealed.
Item {
    SpineSkeleton {
        id: figure
        source: "../rig/rig.json"
        skins: ["hair/long", "top/blazer"]
    }
    RenderCanvas { size: Qt.size(6, 8); offset: Qt.point(0, 4) }
    SpineController {
        onAppearanceChanged: (appearance) => figure.ShowOnlyLayer(appearance)
        onIsSpeakingChanged: (speaking) => speaking ? figure.SetAnimation(1, "talk", true) : figure.ClearTrack(1)
    }
}
