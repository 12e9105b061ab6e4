import QtQuick
import Matinee
import theme

// An image, or a coloured rounded shape while it has none.
Picture {
    id: root
    property real radius: 0
    property alias fillMode: image.fillMode

    Image {
        id: image
        anchors.fill: parent
        source: root.source
        visible: root.source.toString() !== ""
        fillMode: Image.PreserveAspectFit
        sourceSize: Theme.pictureSize(width, height)
        asynchronous: root.asynchronous
        smooth: true
    }
    Rectangle {
        anchors.fill: parent
        visible: !image.visible
        radius: root.radius
        color: root.color
    }
}
