import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// The shop: balances and the way back on top; below them a scrolled page with the offer, the category tabs and
// the chosen category's tiles. The page's height is the rows' height plus a fixed 1250: the offer, the tabs and
// the space left under the last row.
Item {
    id: root
    anchors.fill: parent

    ShopView {
        categoriesView: categories
        itemsView: items
        backButton: back
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.plum }
            GradientStop { position: 1; color: Theme.ink }
        }
    }

    Scroller {
        id: page
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Item {
            id: content
            width: page.width
            // One row fits before the list sets the height itself.
            height: 1250 + 480

            ShopItemsView {
                id: items
                rowTemplate: Component { ShopItemRow {} }
                layout: rows
                contentPanel: content
                itemPanel: rows
                offerSlot: offer.slot
            }

            OfferTile {
                id: offer
                x: 40
                y: 40
                width: 1000
                height: 600
            }
            ShopCategoriesView {
                id: categories
                tabTemplate: Component { ShopCategoryTab {} }
                tabContainer: tabs
            }
            Row {
                id: tabs
                x: 40
                y: 700
                height: Theme.touchTarget
                spacing: Theme.spaceM
            }
            Column {
                id: rows
                x: 40
                y: 900
                width: 1000
                spacing: Theme.spaceM
            }
        }
    }

    Item {
        id: topBar
        width: parent.width
        height: 200

        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: 0.9
        }
        Button {
            id: back
            objectName: "backButton"
            width: Theme.touchTarget
            height: Theme.touchTarget
            x: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter

            T.AbstractButton {
                id: backControl
                anchors.fill: parent
                enabled: back.interactable
                onClicked: back.click()
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: backControl.down ? Theme.plumLine : Theme.plum
                border.width: 3
                border.color: Theme.creamMuted
                Text {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: -4
                    text: "\u2039"
                    color: Theme.cream
                    font.pixelSize: 96
                    font.family: Theme.textFont
                }
            }
        }
        Heading {
            term: "Shop/Title"
            anchors.left: back.right
            anchors.leftMargin: Theme.spaceM
            anchors.right: balances.left
            anchors.rightMargin: Theme.spaceS
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 1
        }
        Row {
            id: balances
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceS
            CurrencyCounter { currency: 1; categoryId: "popcorn"; source: 2; categoriesView: categories }
            CurrencyCounter { currency: 2; categoryId: "tickets"; source: 2; categoriesView: categories }
        }
    }
}
