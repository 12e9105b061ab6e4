import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// A tile's price: a coral pill with the store price, a plum pill with the currency price and its icon, or a
// watch-an-ad pill, greyed with a waiting caption while no ad is ready. One look shows at a time.
Item {
    id: root
    implicitWidth: 400
    implicitHeight: Theme.touchTarget
    property alias buyButton: buy

    BuyButton {
        id: buy
        defaultState: storePrice
        currencyState: currencyPrice
        adState: adLook
        button: press
        defaultText: storeText
        currencyPriceText: currencyText
        currencyImage: currencyIcon
        adText: adCaption
    }

    Button {
        id: press
        anchors.fill: parent

        T.AbstractButton {
            id: control
            anchors.fill: parent
            enabled: press.interactable
            onClicked: press.click()
        }
        Rectangle {
            id: pill
            anchors.fill: parent
            radius: height / 2
            color: !control.enabled ? Theme.disabledFill
                 : currencyPrice.visible ? (control.down ? Theme.plumLine : Theme.plum)
                 : control.down ? Theme.coralPressed : Theme.coral
            border.width: currencyPrice.visible ? 4 : 0
            border.color: Theme.gold
            scale: control.down ? 0.96 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }

            Item {
                id: storePrice
                anchors.fill: parent
                Caption {
                    id: storeText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 2 * Theme.spaceS)
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    color: control.enabled ? Theme.onAccent : Theme.disabledText
                }
            }
            Item {
                id: currencyPrice
                anchors.fill: parent
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spaceS / 2
                    Art {
                        id: currencyIcon
                        width: 72
                        height: 72
                        anchors.verticalCenter: parent.verticalCenter
                        color: "transparent"
                    }
                    Caption {
                        id: currencyText
                        anchors.verticalCenter: parent.verticalCenter
                        maximumLineCount: 1
                        color: control.enabled ? Theme.gold : Theme.disabledText
                    }
                }
            }
            Item {
                id: adLook
                anchors.fill: parent
                Row {
                    anchors.centerIn: parent
                    spacing: Theme.spaceS / 2
                    // A play mark: the ad is watched before anything is given.
                    Canvas {
                        visible: control.enabled
                        width: 44
                        height: 48
                        anchors.verticalCenter: parent.verticalCenter
                        onPaint: {
                            const ctx = getContext("2d");
                            ctx.fillStyle = Theme.onAccent;
                            ctx.beginPath();
                            ctx.moveTo(4, 2);
                            ctx.lineTo(42, 24);
                            ctx.lineTo(4, 46);
                            ctx.closePath();
                            ctx.fill();
                        }
                    }
                    Caption {
                        id: adCaption
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, pill.width - 2 * Theme.spaceS - (control.enabled ? 66 : 0))
                        horizontalAlignment: Text.AlignHCenter
                        term: "Shop/Watch_Ad"
                        maximumLineCount: 1
                        color: control.enabled ? Theme.onAccent : Theme.disabledText
                    }
                }
            }
        }
    }
}
