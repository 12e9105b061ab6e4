import QtQuick
import Matinee

// A still background that fades in and out by itself.
Item {
    GenericBackgroundController { picture: picture }

    Image {
        id: picture
        anchors.fill: parent
        source: "Garage.svg"
        sourceSize: Qt.size(1080, 2400)
        fillMode: Image.PreserveAspectCrop
        opacity: 0
    }
}
