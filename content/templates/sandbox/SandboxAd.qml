import QtQuick
import Matinee
import theme

// The sandbox ad network's ad: a full-screen card, plainly marked as a test ad, with a countdown. Closing it before
// the countdown ends gives no reward.
Item {
    id: root
    anchors.fill: parent

    SandboxAdView {
        countdownText: countdown
        rewardText: reward
        closeButton: close
        seconds: 5
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 0.6; color: Theme.plum }
            GradientStop { position: 1; color: "#4a2a4f" }
        }
    }
    Rectangle {
        x: Theme.spaceM
        y: Theme.spaceL
        width: badge.implicitWidth + 2 * Theme.spaceM
        height: badge.implicitHeight + Theme.spaceS
        radius: height / 2
        color: Theme.gold
        Caption {
            id: badge
            anchors.centerIn: parent
            term: "Sandbox/Ad_Badge"
            color: Theme.onAccent
            maximumLineCount: 1
        }
    }
    Column {
        anchors.centerIn: parent
        width: root.width - 2 * Theme.spaceL
        spacing: Theme.spaceL

        Art {
            width: 360
            height: 360
            anchors.horizontalCenter: parent.horizontalCenter
            source: Qt.resolvedUrl("../../art/shop/starter_offer_Icon.svg")
            color: "transparent"
        }
        Heading {
            width: parent.width
            term: "Sandbox/Ad_Title"
            horizontalAlignment: Text.AlignHCenter
        }
        Body {
            id: reward
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.creamMuted
            maximumLineCount: 2
        }
        Title {
            id: countdown
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.gold
            maximumLineCount: 1
        }
    }
    PrimaryButton {
        id: close
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceXL
        width: 720
    }
}
