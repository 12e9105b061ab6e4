import QtQuick

// Holds the root loading screen; the scene places it above every screen and window.
Item {
    objectName: "LoaderCanvas"
    anchors.fill: parent
}
