import QtQuick
import Matinee

// An animated background: its first layer plays all the time.
Item {
    SpineSkeleton { source: "Auditorium.json" }
    RenderCanvas { size: Qt.size(10.8, 24); offset: Qt.point(0, 12) }
    SpineController {}
}
