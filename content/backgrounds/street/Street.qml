import QtQuick
import Matinee

// A night street outside the cinema, drawn as a skeleton so that its cloud drifts.
Item {
    SpineSkeleton { source: "street.json" }
    RenderCanvas { size: Qt.size(16, 10); offset: Qt.point(0, 0) }
    SpineController {}
}
