import QtQuick
import theme

// The dimming behind a story's window. The story's windows keep to an area at the bottom of the stage; on phones
// taller than that area the dimming reaches above it, so that the whole stage dims.
Scrim {
    anchors.fill: undefined
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 4000
}
