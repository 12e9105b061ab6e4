import QtQuick
import theme

// A raised, rounded panel on the plum background.
Rectangle {
    radius: Theme.radiusCard
    color: Theme.plumRaised
    border.width: 2
    border.color: Theme.plumLine
}
