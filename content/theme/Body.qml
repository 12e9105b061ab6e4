import QtQuick
import Matinee
import theme

// Plain text in the Body style; it never reads markup.
Label {
    id: root
    property alias color: shown.color
    property alias horizontalAlignment: shown.horizontalAlignment
    property alias maximumLineCount: shown.maximumLineCount
    property alias font: shown.font
    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Text {
        id: shown
        width: root.width > 0 ? root.width : implicitWidth
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        color: Theme.cream
        font.family: Theme.textFont
        font.pixelSize: Theme.typeBody
        font.bold: false
        lineHeight: 1.1
    }
}
