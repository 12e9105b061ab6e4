import QtQuick
import QtQuick.Templates as T
import Matinee
import theme
import "../../story" as Story

// The dressing room that story scripts show: the character stays in view above a sheet with the skin types as
// tabs, the skins of the selected type as tiles, the action button and "Done"; "Done" asks before the story goes on.
Item {
    id: root
    anchors.fill: parent

    SkinUIPanel {
        skinElementTemplate: "CustomizationSkinTile"
        skinTypeElementTemplate: "CustomizationSkinTab"
        customizationPanel: browsing
        confirmationPanel: confirmationView
        skinElementsContainer: tiles
        skinTypesContainer: tabs
        selectButton: actionView
        continueButton: done
    }

    Item {
        id: browsing
        anchors.fill: parent

        Rectangle {
            id: sheet
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: content.implicitHeight + Theme.spaceL + Theme.spaceXL
            radius: Theme.radiusCard
            color: Theme.plum
            border.width: 2
            border.color: Theme.plumLine

            // Squares the sheet's lower corners, which sit on the screen's edge.
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.radiusCard
                color: Theme.plum
            }

            Column {
                id: content
                anchors.top: parent.top
                anchors.topMargin: Theme.spaceL
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.spaceL
                spacing: Theme.spaceM

                Heading {
                    width: parent.width
                    term: "UI/Customization_Title"
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                }
                Row {
                    id: tabs
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spaceM
                }
                // One row of tiles that scrolls sideways when a type has more than fit, so the sheet keeps one
                // height from one type to the next and leaves the character in view above it.
                Scroller {
                    id: tileRow
                    width: sheet.width
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 340
                    horizontal: true
                    vertical: false

                    Row {
                        id: tiles
                        x: Math.max(0, (tileRow.width - width) / 2)
                        spacing: 42
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spaceM

                    Button {
                        id: action
                        width: 560
                        height: Theme.touchTarget + Theme.spaceS

                        SelectSkinButton {
                            id: actionView
                            button: action
                            price: priceView
                            buttonWithImage: buyLook
                            buttonWithImageText: buyText
                            buttonWithoutImage: plainLook
                            buttonWithoutImageText: plainText
                            selectedLocale: "UI/Skin_Selected"
                            selectLocale: "UI/Skin_Select"
                            purchaseLocale: "UI/Skin_Purchase"
                            notAvailableLocale: "UI/Skin_Not_Available"
                        }

                        T.AbstractButton {
                            id: actionControl
                            anchors.fill: parent
                            enabled: action.interactable
                            onClicked: action.click()
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: !actionControl.enabled ? Theme.disabledFill
                                 : actionControl.down ? Theme.coralPressed : Theme.coral
                            scale: actionControl.down ? 0.97 : 1
                            Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }

                            Item {
                                id: plainLook
                                anchors.fill: parent

                                Body {
                                    id: plainText
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, parent.width - 2 * Theme.spaceM)
                                    horizontalAlignment: Text.AlignHCenter
                                    maximumLineCount: 1
                                    color: actionControl.enabled ? Theme.onAccent : Theme.disabledText
                                }
                            }
                            Item {
                                id: buyLook
                                anchors.fill: parent
                                visible: false

                                Row {
                                    anchors.centerIn: parent
                                    spacing: Theme.spaceS

                                    Body {
                                        id: buyText
                                        anchors.verticalCenter: parent.verticalCenter
                                        maximumLineCount: 1
                                        color: Theme.onAccent
                                    }
                                    Rectangle {
                                        id: pricePill
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: priceRow.width + 2 * Theme.spaceS
                                        height: 96
                                        radius: height / 2
                                        color: Theme.ink

                                        SelectButtonPriceElement {
                                            id: priceView
                                            priceText: priceLabel
                                            priceImage: priceIcon
                                        }

                                        Row {
                                            id: priceRow
                                            anchors.centerIn: parent
                                            spacing: 12

                                            Art {
                                                id: priceIcon
                                                width: 68
                                                height: 68
                                                anchors.verticalCenter: parent.verticalCenter
                                            }
                                            Body {
                                                id: priceLabel
                                                anchors.verticalCenter: parent.verticalCenter
                                                maximumLineCount: 1
                                                color: Theme.popcorn
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    QuietButton {
                        id: done
                        width: 360
                        term: "UI/Customization_Done"
                    }
                }
            }
        }
    }

    Item {
        id: confirmation
        anchors.fill: parent
        visible: false

        ConfirmationWindowView {
            id: confirmationView
            messageText: message
            confirmationButtonText: yes
            cancelButtonText: no
            confirmationButton: yes
            cancelButton: no
            messageTextKey: "UI/Customization_Confirm_Text"
            confirmationButtonTextKey: "UI/Customization_Confirm"
            cancelButtonTextKey: "UI/Customization_Keep_Browsing"
        }

        Story.StageScrim {}
        Card {
            anchors.centerIn: parent
            width: 900
            height: dialogColumn.implicitHeight + 2 * Theme.spaceL

            Column {
                id: dialogColumn
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spaceL
                spacing: Theme.spaceM

                Heading {
                    width: parent.width
                    term: "UI/Customization_Confirm_Title"
                    horizontalAlignment: Text.AlignHCenter
                }
                Body {
                    id: message
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                }
                PrimaryButton { id: yes; width: parent.width }
                QuietButton { id: no; width: parent.width }
            }
        }
    }
}
