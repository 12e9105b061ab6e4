import QtQuick
import Matinee
import theme

// A background: one picture filling the stage, cut to its shape.
Item {
    anchors.fill: parent
    ActorPicture { picture: art }
    Art { id: art; anchors.fill: parent; fillMode: Image.PreserveAspectCrop; color: Theme.plum }
}
