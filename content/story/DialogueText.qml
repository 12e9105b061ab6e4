import QtQuick
import Matinee
import theme

// The text of a printed line: cream, wrapping, never markup.
Label {
    id: root
    property alias color: shown.color
    property alias horizontalAlignment: shown.horizontalAlignment
    property alias pixelSize: shown.font.pixelSize
    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight
    height: shown.implicitHeight

    Text {
        id: shown
        width: root.width
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.cream
        font.family: Theme.textFont
        font.pixelSize: Theme.typeBody
        lineHeightMode: Text.FixedHeight
        lineHeight: Math.max(60, Math.round(font.pixelSize * 1.36))
    }
}
