import QtQuick
import Matinee
import theme

// An image, or a coloured rounded shape while it has none. A tinted picture multiplies its loaded sprite by the
// colour instead, and shows nothing while it has none.
Picture {
    id: root
    property real radius: 0
    property bool tinted: false
    property alias fillMode: image.fillMode

    Image {
        id: image
        anchors.fill: parent
        source: root.tinted && root.source.toString() !== "" ? root.source + "?tint=" + String(root.color).slice(1)
                                                                 : root.source
        visible: root.source.toString() !== ""
        fillMode: Image.PreserveAspectFit
        sourceSize: Theme.pictureSize(width, height)
        asynchronous: root.asynchronous
        smooth: true
    }
    Rectangle {
        anchors.fill: parent
        visible: !image.visible && !root.tinted
        radius: root.radius
        color: root.color
    }
}
