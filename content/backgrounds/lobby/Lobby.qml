import QtQuick
import Matinee
import theme

// The cinema's street as a still picture, which fades in and out by itself.
Item {
    GenericBackgroundController { picture: picture }

    Image {
        id: picture
        anchors.fill: parent
        source: "../street/street.svg"
        sourceSize: Theme.pictureSize(width, height)
        fillMode: Image.PreserveAspectCrop
        opacity: 0
    }
}
