import QtQuick
import Matinee
import theme

// A character standing on the stage; the engine places it by the middle of its feet.
Item {
    width: 820
    height: 1960
    ActorPicture { picture: art }
    Art { id: art; anchors.fill: parent; fillMode: Image.PreserveAspectFit; color: "transparent" }
}
