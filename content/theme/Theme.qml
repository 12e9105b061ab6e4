pragma Singleton
import QtQuick

// The look of the whole game, written down once: a cinema at night.
QtObject {
    // Backgrounds, deepest first.
    readonly property color ink: "#120c1a"
    readonly property color plum: "#241530"
    readonly property color plumRaised: "#33203f"
    readonly property color plumLine: "#4d3460"
    // Text.
    readonly property color cream: "#f7ead3"
    readonly property color creamMuted: "#cbb9a4"
    readonly property color onAccent: "#1d0f1c"
    // The one accent, and the two currencies.
    readonly property color coral: "#ff6f5e"
    readonly property color coralPressed: "#e2584a"
    readonly property color gold: "#f2c14e"
    readonly property color popcorn: "#fbe6a6"
    // States.
    readonly property color disabledFill: "#4a3b55"
    readonly property color disabledText: "#9a8aa6"
    readonly property color scrim: "#c0080510"

    readonly property string displayFont: "Noto Serif Display"
    readonly property string textFont: "Noto Sans"

    // Type sizes in canvas units (the canvas is 1080 wide).
    readonly property int typeDisplay: 104
    readonly property int typeHeading: 68
    readonly property int typeTitle: 54
    readonly property int typeBody: 42
    readonly property int typeButton: 46
    readonly property int typeCaption: 34

    readonly property int radiusCard: 48
    readonly property int radiusSmall: 24

    readonly property int spaceXS: 16
    readonly property int spaceS: 24
    readonly property int spaceM: 40
    readonly property int spaceL: 64
    readonly property int spaceXL: 96

    // Nothing a finger must hit is smaller than this.
    readonly property int touchTarget: 120

    readonly property int pressMillis: 90

    // Device pixels per canvas unit, as the window sets it when it scales the canvas; 1 for a template made
    // without a window.
    readonly property real pixelsPerUnit: typeof canvasPixelsPerUnit === "number" ? canvasPixelsPerUnit : 1

    // The size in device pixels of a picture drawn this many canvas units wide and high. A picture asks for it as
    // its source size, so that it decodes at the size it is drawn, not at the size of the canvas.
    function pictureSize(width, height) {
        return Qt.size(Math.max(1, Math.ceil(width * pixelsPerUnit)), Math.max(1, Math.ceil(height * pixelsPerUnit)))
    }
}
