import QtQuick
import Matinee
import theme

// The loading screen: the marquee lights up while the game gets ready behind it.
Group {
    id: screen
    anchors.fill: parent

    LoadingView {
        progressView: progress
        canvasGroup: screen
        failureText: failure
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.plum }
            GradientStop { position: 1.0; color: Theme.ink }
        }
    }

    // Nothing behind the loading screen takes a touch.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Image {
        id: marquee
        source: "../../art/loading/Marquee.svg"
        width: 880
        height: width * 620 / 720
        sourceSize: Theme.pictureSize(width, height)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.spaceXL, parent.height * 0.2)
    }

    Text {
        id: wordmark
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: marquee.bottom
        anchors.topMargin: Theme.spaceL
        text: "Matinee"
        textFormat: Text.PlainText
        color: Theme.cream
        font.family: Theme.displayFont
        font.pixelSize: Theme.typeDisplay * 1.3
        font.bold: true
        font.letterSpacing: 4
    }

    Rectangle {
        id: rule
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: wordmark.bottom
        anchors.topMargin: Theme.spaceS
        width: 180
        height: 8
        radius: 4
        color: Theme.coral
    }

    Row {
        id: lights
        visible: !failure.visible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: progressBox.top
        anchors.bottomMargin: Theme.spaceL
        spacing: Theme.spaceM

        HeartUIElement {
            defaultColor: Theme.plumLine
            filledColor: Theme.gold
            delay: 0.2
        }
        Art { width: 40; height: 40; radius: 20 }
        Art { width: 40; height: 40; radius: 20 }
        Art { width: 40; height: 40; radius: 20 }
        Art { width: 40; height: 40; radius: 20 }
    }

    Column {
        id: progressBox
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceXL * 2
        spacing: Theme.spaceS
        width: 600

        AssetLoaderProgressView {
            id: progress
            assetLoadingStatusText: status
            assetLoadingPercentText: percent
        }
        Title {
            id: percent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.cream
        }
        Caption {
            id: status
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // Said only when the game could not start.
    Body {
        id: failure
        objectName: "startFailure"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: rule.bottom
        anchors.topMargin: Theme.spaceXL
        width: 880
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 8
    }
}
