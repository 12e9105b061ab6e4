import QtQuick
import Matinee

// MsMarlow on the shared rig: the appearance names an emotion, and the mouth moves while a line is revealed.
Item {
    SpineSkeleton {
        id: figure
        source: "../rig/MsMarlow.json"
    }
    RenderCanvas { size: Qt.size(6, 12); offset: Qt.point(0, 2) }
    SpineController {
        onAppearanceChanged: (appearance) => figure.ShowOnlyLayer(appearance.toLowerCase())
        onIsSpeakingChanged: (speaking) => speaking ? figure.SetAnimation(1, "talk", true) : figure.ClearTrack(1)
    }
}
