import QtQuick
import Matinee
import theme

// A scrolled area whose content is what the template puts inside it; a drag across the axis it does not scroll
// goes on to the views around it.
ScrollRectExtension {
    id: root
    default property alias content: surface.flickableData
    flickable: surface
    clip: true

    Flickable {
        id: surface
        anchors.fill: parent
        flickableDirection: root.horizontal && root.vertical ? Flickable.HorizontalAndVerticalFlick
                          : root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        contentWidth: root.horizontal ? contentItem.childrenRect.width : width
        contentHeight: root.vertical ? contentItem.childrenRect.height : height
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
    }
}
