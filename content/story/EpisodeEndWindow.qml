import QtQuick
import Matinee
import theme

// The end of an episode: a card over the dimmed stage.
Item {
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent }
    Card {
        anchors.centerIn: parent
        width: 900
        height: column.implicitHeight + 2 * Theme.spaceL
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceL
            spacing: Theme.spaceM
            Heading { width: parent.width; term: "Story/Episode_Complete"; horizontalAlignment: Text.AlignHCenter }
            Body { width: parent.width; term: "Story/Episode_Complete_Text"; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
