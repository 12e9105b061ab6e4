import QtQuick
import QtQuick.Layouts
import theme

// A modal window: a card in the middle of the screen whose visual children stack from top to bottom. Components
// declared in it stay on the window itself, so destroying one's object closes the whole window.
Item {
    id: root
    anchors.fill: parent
    property int cardWidth: 900

    Card {
        id: card
        anchors.centerIn: parent
        width: root.cardWidth
        height: column.implicitHeight + 2 * Theme.spaceL

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.spaceL
            spacing: Theme.spaceM
        }
    }

    Component.onCompleted: {
        const moving = [];
        for (let i = 0; i < root.children.length; ++i) {
            if (root.children[i] !== card)
                moving.push(root.children[i]);
        }
        for (const child of moving) {
            child.parent = column;
            child.Layout.alignment = Qt.AlignHCenter;
            child.Layout.fillWidth = true;
        }
    }
}
