import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// Pages side by side that snap one at a time; the pages are what the template puts inside it.
PagedView {
    id: root
    default property alias pages: swipe.contentData
    count: swipe.count
    clip: true

    T.SwipeView {
        id: swipe
        anchors.fill: parent
        interactive: root.interactive
        currentIndex: root.currentIndex
        onCurrentIndexChanged: root.showPage(currentIndex)

        contentItem: ListView {
            model: swipe.contentModel
            interactive: swipe.interactive
            currentIndex: swipe.currentIndex
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: 0
            highlightMoveDuration: 250
            maximumFlickVelocity: 4 * swipe.width
        }
    }
}
