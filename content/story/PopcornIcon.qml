import QtQuick
import theme

// A small popcorn box drawn in shapes: a striped cup with three puffs on top.
Item {
    width: 40
    height: 44
    Repeater {
        model: [[4, 2], [14, -2], [24, 2]]
        Rectangle {
            required property var modelData
            x: modelData[0]
            y: modelData[1]
            width: 16
            height: 16
            radius: 8
            color: "#fff8e6"
            border.color: "#e0b860"
            border.width: 2
        }
    }
    Rectangle {
        x: 4; y: 12; width: 32; height: 32; radius: 5
        color: Theme.coral
        Row {
            anchors.centerIn: parent
            spacing: 5
            Repeater { model: 3; Rectangle { width: 4; height: 26; color: "#fff8e6" } }
        }
    }
}
