import QtQuick
import QtQuick.Templates as T
import Matinee
import theme
import "../shop"

// What both buy-currency windows show: a title, the offer, popcorn for a watched ad, the daily ticket and the way
// back. `showsAdTile` and `showsDailyPanel` leave those two out.
Item {
    id: root
    anchors.fill: parent
    property string titleTerm: "UI/Buy_Currency_Title"
    property bool showsAdTile: true
    property bool showsDailyPanel: true

    BuyTicketsView {
        backButton: back
        shopOfferSlot: offer.slot
        dailyRewardsView: root.showsDailyPanel ? panel.view : null
        adsOfferSlot: root.showsAdTile ? adTile.slot : null
    }

    Scrim {}

    Card {
        id: card
        width: 1040
        height: Math.min(root.height - 2 * Theme.spaceM, column.implicitHeight + 2 * Theme.spaceM)
        anchors.centerIn: parent
        color: Theme.plum

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.spaceM
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                spacing: Theme.spaceM

                Item {
                    width: parent.width
                    height: Theme.touchTarget
                    Heading {
                        term: root.titleTerm
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - back.width - Theme.spaceM
                        maximumLineCount: 1
                    }
                    Button {
                        id: back
                        objectName: "backButton"
                        width: Theme.touchTarget
                        height: Theme.touchTarget
                        anchors.right: parent.right

                        T.AbstractButton {
                            id: backControl
                            anchors.fill: parent
                            enabled: back.interactable
                            onClicked: back.click()
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: backControl.down ? Theme.plumLine : Theme.plumRaised
                            border.width: 3
                            border.color: Theme.creamMuted
                            Text {
                                anchors.centerIn: parent
                                text: "\u00d7"
                                color: Theme.cream
                                font.pixelSize: 80
                                font.family: Theme.textFont
                            }
                        }
                    }
                }
                OfferTile {
                    id: offer
                    defaultIcon: Qt.resolvedUrl("../../art/shop/starter_offer_Icon.svg")
                    width: parent.width
                    height: 560
                }
                ShopTile {
                    id: adTile
                    defaultIcon: Qt.resolvedUrl("../../art/shop/soft_xs_2_Icon.svg")
                    visible: root.showsAdTile
                    width: parent.width
                    height: 400
                }
                Item {
                    id: daily
                    visible: root.showsDailyPanel
                    width: parent.width
                    height: root.showsDailyPanel ? 420 : 0
                    DailyRewardsPanel { id: panel; anchors.fill: parent }
                }
            }
        }
    }
}
