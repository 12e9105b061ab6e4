import QtQuick
import Matinee
import theme

// One row of the item list: a wide tile, or two small ones side by side.
Item {
    id: root
    width: 1000
    height: 480

    ShopItemView {
        normalSlot: wide.slot
        smallSlot1: left.slot
        smallSlot2: right.slot
    }

    ShopTile { id: wide; width: root.width; height: root.height }
    ShopTile { id: left; width: (root.width - Theme.spaceM) / 2; height: root.height }
    ShopTile { id: right; x: left.width + Theme.spaceM; width: left.width; height: root.height }
}
