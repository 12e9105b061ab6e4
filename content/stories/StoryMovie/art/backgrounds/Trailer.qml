import QtQuick
import Matinee
import theme

// A still background that fades in and out by itself.
Item {
    GenericBackgroundController { picture: picture }

    Image {
        id: picture
        anchors.fill: parent
        source: "Trailer.svg"
        sourceSize: Theme.pictureSize(width, height)
        fillMode: Image.PreserveAspectCrop
        opacity: 0
    }
}
