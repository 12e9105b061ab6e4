import QtQuick
import Matinee

// The cinema's street as a still picture, which fades in and out by itself.
Item {
    GenericBackgroundController { picture: picture }

    Image {
        id: picture
        anchors.fill: parent
        source: "../street/street.svg"
        sourceSize: Qt.size(1600, 1000)
        fillMode: Image.PreserveAspectCrop
        opacity: 0
    }
}
