import QtQuick
import Matinee
import theme

// Holds the screen while the game waits for an answer: a ring of marquee lights chasing round.
Item {
    anchors.fill: parent

    Card {
        anchors.centerIn: parent
        width: 640
        height: column.implicitHeight + 2 * Theme.spaceL

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceL
            spacing: Theme.spaceM

            Item {
                id: lights
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180

                Repeater {
                    model: 10
                    Rectangle {
                        required property int index
                        readonly property real angle: index * 2 * Math.PI / 10
                        width: 30
                        height: 30
                        radius: 15
                        x: lights.width / 2 + 72 * Math.cos(angle) - width / 2
                        y: lights.height / 2 + 72 * Math.sin(angle) - height / 2
                        color: index === 9 ? Theme.coral : Theme.gold
                        opacity: 0.25 + 0.75 * index / 9
                    }
                }

                NumberAnimation on rotation {
                    from: 0
                    to: 360
                    duration: 1600
                    loops: Animation.Infinite
                }
            }

            Body {
                width: parent.width
                term: "UI/Please_Wait"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
