import QtQuick
import QtQuick.Templates as T
import Matinee
import theme

// The end of an episode over the dimmed stage: the episode's reward, the rating, the key decisions and the ways on.
Item {
    id: root
    anchors.fill: parent

    EpisodeEndWindowView {
        id: endView
        decisionsView: decisions
        buyNextEpisodeButton: buyNext
        nextEpisodeButton: next
        openStoreButton: openStore
        reloadButton: replay
        rateUsView: rating
        episodeNumber: number
    }
    EndEpisodeRewardPanelView {
        panel: reward
        confirmButton: takeReward
        doublingRewardButton: doubleReward
    }
    RateUsView {
        id: rating
        starsParent: stars
        starTemplate: Component {
            Item {
                width: 104
                height: 104
                StarRatingView { activeState: lit; inactiveState: unlit; button: press }
                Image {
                    id: unlit
                    anchors.fill: parent
                    anchors.margins: 8
                    source: Qt.resolvedUrl("../art/story/episode_end/StarUnlit.svg")
                    sourceSize: Theme.pictureSize(width, height)
                }
                Image {
                    id: lit
                    anchors.fill: parent
                    anchors.margins: 8
                    source: Qt.resolvedUrl("../art/story/episode_end/StarLit.svg")
                    sourceSize: Theme.pictureSize(width, height)
                }
                Button {
                    id: press
                    objectName: "star"
                    anchors.fill: parent
                    T.AbstractButton { anchors.fill: parent; enabled: press.interactable; onClicked: press.click() }
                }
            }
        }
    }
    EpisodeKeyDecisionsView {
        id: decisions
        container: decisionRows
        openedDecisionIcon: Qt.resolvedUrl("../art/story/episode_end/DecisionTaken.svg")
        unopenedDecisionIcon: Qt.resolvedUrl("../art/story/episode_end/DecisionMissed.svg")
        decisionViewTemplate: Component {
            Item {
                width: parent ? parent.width : 0
                height: Math.max(icon.height, text.implicitHeight)
                DecisionView { description: text; icon: icon }
                Art {
                    id: icon
                    width: 72
                    height: 72
                    anchors.verticalCenter: parent.verticalCenter
                }
                Body {
                    id: text
                    objectName: "decisionText"
                    anchors.left: icon.right
                    anchors.leftMargin: Theme.spaceS
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    StageScrim { objectName: "endScrim" }

    Flickable {
        id: scroll
        objectName: "endScroll"
        anchors.fill: parent
        // Clear of the story's bar (the way back and the chips), which stays in reach above this window. On phones
        // taller than the story's area the room above that area is the card's too.
        anchors.topMargin: root.parent && root.parent.storyBarReach !== undefined ? root.parent.storyBarReach
                                                                                  : Theme.touchTarget + Theme.spaceM
        contentHeight: Math.max(height, card.height + 2 * Theme.spaceS)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Card {
            id: card
            objectName: "endCard"
            // On a screen wider than a phone's the card widens and sets the reward's two buttons side by side,
            // which keeps it within the screen's height.
            readonly property bool wide: scroll.width >= 1400
            width: wide ? 1360 : 960
            height: column.implicitHeight + 2 * Theme.spaceM
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Theme.spaceS, (scroll.height - height) / 2)

            Column {
                id: column
                x: Theme.spaceL
                y: Theme.spaceM
                width: parent.width - 2 * Theme.spaceL
                spacing: Theme.spaceXS

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spaceS
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        term: "Story/Episode_End_Episode"
                        color: Theme.creamMuted
                    }
                    Heading {
                        id: number
                        objectName: "episodeNumber"
                        color: Theme.gold
                        maximumLineCount: 1
                    }
                }
                Heading {
                    width: parent.width
                    term: "Story/Episode_End_Title"
                    horizontalAlignment: Text.AlignHCenter
                }

                // Once the reward is taken its card goes but keeps its room, so that nothing below it moves
                // under the finger.
                Rectangle {
                    id: rewardCard
                    width: parent.width
                    height: rewardColumn.implicitHeight + 2 * Theme.spaceS
                    radius: Theme.radiusSmall
                    color: Theme.plum
                    border.width: 2
                    border.color: Theme.gold
                    opacity: reward.visible ? 1 : 0
                    enabled: reward.visible

                    // What the reward panel shows and hides.
                    Item { id: reward; objectName: "rewardPanel" }

                    Column {
                        id: rewardColumn
                        x: Theme.spaceM
                        y: Theme.spaceS
                        width: parent.width - 2 * Theme.spaceM
                        spacing: Theme.spaceXS

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Theme.spaceS
                            Art {
                                width: 80
                                height: 80
                                anchors.verticalCenter: parent.verticalCenter
                                source: Qt.resolvedUrl("../art/currency/Popcorn.svg")
                            }
                            Title {
                                anchors.verticalCenter: parent.verticalCenter
                                term: "Story/Episode_End_Reward"
                                color: Theme.popcorn
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: card.wide ? Theme.spaceS : Theme.spaceXS
                            PrimaryButton {
                                id: takeReward
                                objectName: "takeReward"
                                width: card.wide ? (parent.width - parent.spacing) / 3 : parent.width
                                term: "Story/Episode_End_Take_Reward"
                            }
                            QuietButton {
                                id: doubleReward
                                objectName: "doubleReward"
                                width: card.wide ? parent.width - parent.spacing - takeReward.width : parent.width
                                term: "Story/Episode_End_Double_Reward"
                            }
                        }
                    }
                }

                Title {
                    width: parent.width
                    term: "Story/Episode_End_Rate"
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    id: stars
                    objectName: "stars"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spaceS
                    height: 104
                }

                Title {
                    width: parent.width
                    visible: decisionRows.children.length > 0
                    term: "Story/Episode_End_Decisions"
                }
                Column {
                    id: decisionRows
                    objectName: "decisions"
                    width: parent.width
                    spacing: Theme.spaceS
                }

                PrimaryButton { id: next; objectName: "nextEpisode"; width: parent.width; term: "Story/Episode_End_Next" }
                PrimaryButton {
                    id: buyNext
                    objectName: "buyNextEpisode"
                    width: parent.width
                    term: "Story/Episode_End_Buy_Next"
                    endRoom: ticket.width + Theme.spaceS
                    Image {
                        id: ticket
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spaceM
                        anchors.verticalCenter: parent.verticalCenter
                        width: 88
                        height: 88
                        source: Qt.resolvedUrl("../art/currency/Ticket.svg")
                        sourceSize: Theme.pictureSize(width, height)
                    }
                }
                QuietButton {
                    id: openStore
                    objectName: "openStore"
                    width: parent.width
                    visible: false
                    term: "Story/Episode_End_Open_Store"
                }
                QuietButton { id: replay; objectName: "replayEpisode"; width: parent.width; term: "Story/Episode_End_Replay" }
            }
        }
    }

    // Takes the taps of a player still tapping through the last lines while the window comes up.
    MouseArea {
        objectName: "endSettling"
        anchors.fill: parent
        visible: endView.settling
    }
}
