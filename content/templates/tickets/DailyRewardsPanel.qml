import QtQuick
import QtQuick.Templates as T
import Matinee
import theme
import "../shop"

// The daily ticket: how long until the next one, a gold bar filling over the day, and a button that takes an hour
// off for a watched ad, greyed with a waiting caption while no ad is ready.
Card {
    id: root
    implicitWidth: 1000
    implicitHeight: 420
    property alias view: view

    DailyRewardsView {
        id: view
        progressBar: bar
        watchAdButton: watch
        remainTimeText: remaining
        adButtonText: watchText
        rewardAmountText: amount
    }

    Row {
        id: header
        x: Theme.spaceM
        y: Theme.spaceM
        spacing: Theme.spaceS
        Art {
            width: 96
            height: 96
            source: Qt.resolvedUrl("../../art/currency/Ticket.svg")
            color: "transparent"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Caption { term: "UI/Daily_Ticket_Title"; color: Theme.creamMuted; maximumLineCount: 1 }
            Row {
                spacing: Theme.spaceS / 2
                Title { text: "+"; color: Theme.gold }
                Title { id: amount; color: Theme.gold; maximumLineCount: 1 }
            }
        }
    }
    Heading {
        id: remaining
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        anchors.verticalCenter: header.verticalCenter
        maximumLineCount: 1
        color: Theme.cream
    }

    // A bar that the player cannot drag: the day so far.
    Slider {
        id: bar
        interactable: false
        x: Theme.spaceM
        y: 160
        width: root.width - 2 * Theme.spaceM
        height: 32
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.ink
            border.width: 2
            border.color: Theme.plumLine
            Rectangle {
                width: Math.max(height, parent.width * Math.min(1, Math.max(0, bar.value)))
                height: parent.height
                radius: height / 2
                color: Theme.gold
            }
        }
    }

    Button {
        id: watch
        x: Theme.spaceM
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceM
        width: root.width - 2 * Theme.spaceM
        height: Theme.touchTarget + Theme.spaceS

        T.AbstractButton {
            id: control
            anchors.fill: parent
            enabled: watch.interactable
            onClicked: watch.click()
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: !control.enabled ? Theme.disabledFill : control.down ? Theme.coralPressed : Theme.coral
            scale: control.down ? 0.97 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }
            Body {
                id: watchText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * Theme.spaceM)
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                color: control.enabled ? Theme.onAccent : Theme.disabledText
            }
        }
    }
}
