import QtQuick
import theme

// A label over its section, in the accent colour.
Title {
    width: parent.width
    color: Theme.popcorn
}
