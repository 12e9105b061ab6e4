import QtQuick
import Matinee
import theme

// A strip of pages that follows the finger or the mouse and snaps to the nearest page; a short quick swipe is
// enough to turn one page. The pages are the children of `content`, laid out in a row, one page wide each.
PagedView {
    id: root
    property real pageWidth: width
    property real spacing: 0
    property bool showDots: true
    property alias strip: row
    readonly property real step: pageWidth + spacing

    content: row
    count: row.children.length
    clip: true

    Flickable {
        id: flick
        anchors.fill: parent
        interactive: root.interactive
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragOverBounds
        contentWidth: Math.max(width, row.width)
        contentHeight: height
        flickDeceleration: 100000
        maximumFlickVelocity: 0
        pressDelay: 0

        property real dragStartX: 0
        onDragStarted: dragStartX = contentX
        onDragEnded: {
            const moved = contentX - dragStartX;
            let page = Math.round(dragStartX / root.step);
            if (moved > root.step * 0.12)
                page += 1;
            else if (moved < -root.step * 0.12)
                page -= 1;
            flick.snapTo(page);
        }
        onMovementEnded: if (!snapping.running) flick.snapTo(Math.round(contentX / root.step))

        function snapTo(page) {
            const last = Math.max(0, row.children.length - 1);
            page = Math.max(0, Math.min(last, page));
            snapping.stop();
            snapping.to = page * root.step;
            snapping.start();
            root.showPage(page);
        }

        NumberAnimation {
            id: snapping
            target: flick
            property: "contentX"
            duration: 260
            easing.type: Easing.OutCubic
        }

        Row {
            id: row
            height: flick.height
            spacing: root.spacing
        }
    }

    // Wheel turns pages one at a time; a wheel that only scrolls up and down goes on to the page around.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        orientation: Qt.Horizontal
        enabled: root.interactive
        onWheel: event => {
            const delta = event.angleDelta.x;
            if (delta === 0)
                return;
            flick.snapTo(root.currentIndex + (delta < 0 ? 1 : -1));
        }
    }

    Connections {
        target: root
        function onPageChanged() {
            if (!flick.dragging && !snapping.running)
                flick.contentX = root.currentIndex * root.step;
        }
    }

    Row {
        visible: root.showDots && row.children.length > 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spaceS
        spacing: 16
        Repeater {
            model: row.children.length
            Rectangle {
                width: index === root.currentIndex ? 44 : 16
                height: 16
                radius: 8
                color: index === root.currentIndex ? Theme.coral : Theme.creamMuted
                opacity: index === root.currentIndex ? 1 : 0.6
                Behavior on width { NumberAnimation { duration: 160 } }
            }
        }
    }
}
