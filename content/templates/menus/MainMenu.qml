import QtQuick
import QtQuick.Templates as T
import Matinee
import theme
import "../shop"
import "../tickets"

// The main menu: the story carousel on top of a scrolling page with the story's details, the balances over it and
// the bar at the bottom.
Item {
    id: screen
    anchors.fill: parent

    MainMenuView {
        novelNameTerm: storyName
        novelDescription: description
        storyProgressText: progressText
        progressBar: progressFill
        novelsPreviewParent: carouselFrame
        novelPreviewTemplate: coverPage
        storiesScrollSnap: stories
        tagsPanel: tagsHolder
        tagsPanelTemplate: tagRow
        screenTemplate: screenshot
        galleryScroll: gallery
        episodesPanel: episodes
        episodeTemplate: episodeCard
        castPanel: cast
        castTemplate: castCard
        playButtonPanel: playHolder
        playButtonTemplate: playButton
        menu: bar
        freeTicketsView: freeTicketsView
        adsSlotHolder: adTile
        adsSlot: adTileView.slot
        dailyRewardsPanel: ticketTimer
        dailyRewardsView: dailyPanel.view
    }

    readonly property int rewardCardHeight: 540
    readonly property int rewardTileWidth: 400

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.plum }
            GradientStop { position: 1.0; color: Theme.ink }
        }
    }

    Flickable {
        id: page
        objectName: "page"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: barBackground.top
        contentWidth: width
        contentHeight: content.height + Theme.spaceXL
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: page.width
            spacing: Theme.spaceM

            // A square, as wide as the screen unless that would leave too little of the page on a short screen.
            Item {
                id: carouselFrame
                width: Math.min(parent.width, screen.height - 800)
                height: width
                anchors.horizontalCenter: parent.horizontalCenter

                Carousel {
                    id: stories
                    objectName: "stories"
                    anchors.fill: parent
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 160
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#00241530" }
                        GradientStop { position: 1.0; color: Theme.plum }
                    }
                }
            }

            Heading {
                id: storyName
                objectName: "storyName"
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                font.pixelSize: Theme.typeDisplay
                maximumLineCount: 2
            }

            Item {
                id: tagsHolder
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                height: 72
            }

            Item {
                id: progressBlock
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                height: progressText.height + Theme.spaceS + 20

                Caption {
                    id: progressText
                    objectName: "storyProgress"
                    width: parent.width
                    color: Theme.creamMuted
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 20
                    radius: 10
                    color: Theme.plumLine

                    ProgressFill {
                        id: progressFill
                        objectName: "storyProgressBar"
                        height: parent.height
                        width: parent.width * Math.max(0, Math.min(1, fraction))

                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: Theme.coral
                        }
                    }
                }
            }

            Item {
                id: playHolder
                width: parent.width
                height: Theme.touchTarget + Theme.spaceS
            }

            Body {
                id: description
                objectName: "description"
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
            }

            Group {
                id: ticketTimer
                objectName: "ticketTimer"
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                height: 420

                DailyRewardsPanel { id: dailyPanel; anchors.fill: parent }
            }

            SectionTitle { x: Theme.spaceL; width: parent.width - 2 * Theme.spaceL; term: "UI/Episodes" }

            Column {
                id: episodes
                objectName: "episodes"
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                spacing: Theme.spaceM
            }

            SectionTitle {
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                term: "UI/Gallery"
                visible: gallery.visible
            }

            Carousel {
                id: gallery
                objectName: "gallery"
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                height: 760
                pageWidth: 570
                spacing: Theme.spaceS
                showDots: false
            }

            SectionTitle { x: Theme.spaceL; width: parent.width - 2 * Theme.spaceL; term: "UI/Cast" }

            Flickable {
                id: castStrip
                objectName: "castStrip"
                width: parent.width
                height: 400
                contentWidth: cast.width + 2 * Theme.spaceL
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Row {
                    id: cast
                    x: Theme.spaceL
                    height: parent.height
                    spacing: Theme.spaceM
                }
            }

            SectionTitle { x: Theme.spaceL; width: parent.width - 2 * Theme.spaceL; term: "UI/Free_Rewards" }

            Item {
                id: freeTickets
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                height: Math.max(screen.rewardCardHeight, ticketCard.implicitHeight)

                FreeTicketsForAdView {
                    id: freeTicketsView
                    progressText: ticketProgress
                    shopItemSlotHolder: partTicketTile
                    shopItemSlot: partTicketTileView.slot
                }

                RewardCard {
                    id: ticketCard
                    anchors.fill: parent
                    iconSource: "../../art/icons/ticket.svg"
                    titleTerm: "UI/Free_Tickets_Title"
                    accent: Theme.gold
                    descriptionTerm: "Shop/part_ticket/Description"
                    tile: partTicketTile

                    Heading {
                        id: ticketProgress
                        objectName: "freeTicketProgress"
                        color: Theme.gold
                        maximumLineCount: 1
                    }
                }
                Group {
                    id: partTicketTile
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spaceM
                    anchors.verticalCenter: parent.verticalCenter
                    width: screen.rewardTileWidth
                    height: parent.height - 2 * Theme.spaceM

                    ShopTile {
                        id: partTicketTileView
                        objectName: "partTicketTile"
                        anchors.fill: parent
                        defaultIcon: Qt.resolvedUrl("../../art/shop/part_ticket_Icon.svg")
                        iconAsynchronous: true
                    }
                }
            }

            Group {
                id: adTile
                x: Theme.spaceL
                width: parent.width - 2 * Theme.spaceL
                height: Math.max(screen.rewardCardHeight, popcornCard.implicitHeight)

                RewardCard {
                    id: popcornCard
                    anchors.fill: parent
                    iconSource: "../../art/icons/popcorn.svg"
                    titleTerm: "Shop/soft_xs_2"
                    accent: Theme.popcorn
                    descriptionTerm: "Shop/soft_xs_2/Description"
                    tile: adTileHolder
                }
                Item {
                    id: adTileHolder
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spaceM
                    anchors.verticalCenter: parent.verticalCenter
                    width: screen.rewardTileWidth
                    height: parent.height - 2 * Theme.spaceM

                    ShopTile {
                        id: adTileView
                        objectName: "adTile"
                        anchors.fill: parent
                        defaultIcon: Qt.resolvedUrl("../../art/shop/soft_xs_2_Icon.svg")
                        iconAsynchronous: true
                    }
                }
            }
        }
    }

    // The balances ride over the top of the page; a tap opens the shop on that currency.
    Item {
        id: balances
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.touchTarget + 2 * Theme.spaceS

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#d9120c1a" }
                GradientStop { position: 1.0; color: "#00120c1a" }
            }
        }
        // Once the page scrolls, the bar closes over what passes under it.
        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: Math.max(0, Math.min(0.96, page.contentY / 300))
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.plumLine }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceS

            CurrencyCounter { id: popcornBalance; objectName: "popcornBalance"; currency: 1; categoryId: "popcorn"; source: 0 }
            CurrencyCounter { id: ticketBalance; objectName: "ticketBalance"; currency: 2; categoryId: "tickets"; source: 0 }
        }
        SetFlexiblePanelWidth { backgroundImage: popcornBalance; textGO: popcornBalance.content; offset: 2 * Theme.spaceS }
        SetFlexiblePanelWidth { backgroundImage: ticketBalance; textGO: ticketBalance.content; offset: 2 * Theme.spaceS }
    }

    Rectangle {
        id: barBackground
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 170
        color: Theme.ink

        Rectangle { width: parent.width; height: 2; color: Theme.plumLine }

        Item {
            id: barItem
            anchors.fill: parent

            MenuUIBar {
                id: bar
                settingsButton: settingsButton
                storiesButton: storiesButton
                shopButton: shopButton
            }

            Row {
                anchors.centerIn: parent
                spacing: 30
                BarButton { id: settingsButton; objectName: "settingsButton"; icon: "../../art/icons/settings.svg"; term: "UI/Settings" }
                BarButton { id: storiesButton; objectName: "storiesButton"; icon: "../../art/icons/stories.svg"; term: "UI/Stories" }
                BarButton { id: shopButton; objectName: "shopButton"; icon: "../../art/icons/shop.svg"; term: "UI/Shop" }
            }
        }
    }

    Component {
        id: coverPage
        Item {
            NovelPreviewImageView { novelImage: cover }
            Art {
                id: cover
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                color: Theme.plumRaised
            }
        }
    }

    Component {
        id: tagRow
        Item {
            anchors.fill: parent
            TagsPanelView {
                genreTagTemplate: genreTag
                timeTagTemplate: timeTag
                ageTagTemplate: ageTag
                tagsPanel: pills
            }
            Row {
                id: pills
                objectName: "tags"
                height: parent.height
                spacing: Theme.spaceS
            }

            Component {
                id: genreTag
                Item {
                    width: pill.width
                    height: 72
                    TagView { tagTerm: genreText }
                    SetTagPanelWidth { backgroundImage: pill; tagText: genreText; offset: 64 }
                    Rectangle { id: pill; height: parent.height; width: 160; radius: height / 2; color: Theme.coral }
                    Caption {
                        id: genreText
                        objectName: "genreTag"
                        anchors.centerIn: pill
                        color: Theme.onAccent
                        font.bold: true
                    }
                }
            }
            Component {
                id: timeTag
                Item {
                    width: timePill.width
                    height: 72
                    TimeTagView { elapsedTime: timeText }
                    SetTagPanelWidth { backgroundImage: timePill; tagText: timeRow; offset: 64 }
                    Rectangle { id: timePill; height: parent.height; width: 160; radius: height / 2; color: "transparent"; border.width: 3; border.color: Theme.creamMuted }
                    // Its width is a binding, not a row's layout, so that the pill measures it before the next frame.
                    Item {
                        id: timeRow
                        anchors.centerIn: timePill
                        width: clockIcon.width + 10 + timeText.width
                        height: 40
                        Image { id: clockIcon; source: "../../art/icons/clock.svg"; width: 40; height: 40; sourceSize: Theme.pictureSize(width, height); anchors.verticalCenter: parent.verticalCenter }
                        Caption { id: timeText; objectName: "timeTag"; x: clockIcon.width + 10; color: Theme.cream; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Component {
                id: ageTag
                Item {
                    width: agePill.width
                    height: 72
                    AgeTagView { age: ageText }
                    SetTagPanelWidth { backgroundImage: agePill; tagText: ageText; offset: 64 }
                    Rectangle { id: agePill; height: parent.height; width: 120; radius: height / 2; color: "transparent"; border.width: 3; border.color: Theme.gold }
                    Caption { id: ageText; objectName: "ageTag"; anchors.centerIn: agePill; color: Theme.gold; font.bold: true }
                }
            }
        }
    }

    Component {
        id: playButton
        Item {
            anchors.fill: parent
            PrimaryButton {
                objectName: "playButton"
                anchors.centerIn: parent
                width: 640
                term: "UI/Play"
            }
        }
    }

    Component {
        id: screenshot
        Item {
            width: 570
            height: 760
            Art {
                anchors.fill: parent
                radius: Theme.radiusCard
                fillMode: Image.PreserveAspectCrop
                color: Theme.plumRaised
                asynchronous: true
            }
        }
    }

    Component {
        id: castCard
        Item {
            width: 280
            height: 400
            CharacterCastView { characterPreview: portrait; characterName: castName }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusCard
                color: Theme.plumRaised
                border.width: 2
                border.color: Theme.plumLine
            }
            Art {
                id: portrait
                x: 20
                y: 20
                width: 240
                height: 240
                color: Theme.plumLine
                radius: 120
                asynchronous: true
            }
            Body {
                id: castName
                objectName: "castName"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 290
                width: parent.width - 2 * Theme.spaceS
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
            }
        }
    }

    Component {
        id: episodeCard
        Item {
            id: card
            objectName: "episodeCard"
            width: parent ? parent.width : 950
            height: 300

            NovelEpisodeView {
                episodePreview: preview
                episodeNumber: number
                episodeName: name
                duration: duration
                playButton: play
                playButtonImage: playImage
                playButtonIcon: Qt.resolvedUrl("../../art/icons/play.svg")
                lockIcon: Qt.resolvedUrl("../../art/icons/lock.svg")
                backlight: glow
                mask: shade
                leftRoundedSprite: leftCap
                rightRoundedSprite: rightCap
                progressLine: line
                newPanel: newBadge
            }

            Rectangle {
                id: glow
                anchors.fill: parent
                anchors.margins: -6
                radius: Theme.radiusCard + 6
                color: "transparent"
                border.width: 4
                border.color: Theme.coral
                opacity: 0.55
                visible: false
            }
            Card { anchors.fill: parent }

            Art {
                id: preview
                x: 24
                y: 24
                width: 404
                height: 252
                radius: Theme.radiusSmall
                fillMode: Image.PreserveAspectCrop
                color: Theme.plumLine
                asynchronous: true
            }
            Rectangle {
                anchors.left: preview.left
                anchors.top: preview.top
                anchors.margins: 16
                width: 72
                height: 72
                radius: 36
                color: Theme.ink
                opacity: 0.85
                Text {
                    id: numberShown
                    anchors.centerIn: parent
                    text: number.text
                    textFormat: Text.PlainText
                    color: Theme.popcorn
                    font.family: Theme.displayFont
                    font.pixelSize: Theme.typeTitle
                    font.bold: true
                }
            }
            Label { id: number; visible: false }

            Rectangle {
                id: newBadge
                anchors.right: preview.right
                anchors.top: preview.top
                anchors.margins: 16
                width: newText.implicitWidth + 40
                height: 56
                radius: 28
                color: Theme.gold
                Caption {
                    id: newText
                    anchors.centerIn: parent
                    term: "UI/New"
                    color: Theme.onAccent
                    font.bold: true
                }
            }

            Column {
                x: preview.x + preview.width + Theme.spaceM
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - play.width - 2 * Theme.spaceM
                spacing: 14
                // A size below the titles' own, so that the longer names ("El montaje final") keep to two lines.
                Title { id: name; objectName: "episodeName"; width: parent.width; maximumLineCount: 2; font.pixelSize: Theme.typeBody }
                Row {
                    spacing: 10
                    Image { source: "../../art/icons/clock.svg"; width: 40; height: 40; sourceSize: Theme.pictureSize(width, height); asynchronous: true; anchors.verticalCenter: parent.verticalCenter }
                    Caption { id: duration; anchors.verticalCenter: parent.verticalCenter }
                }
                Item {
                    id: track
                    width: parent.width
                    height: 16
                    Rectangle { anchors.fill: parent; radius: 8; color: Theme.plumLine }
                    ProgressFill {
                        id: line
                        height: parent.height
                        width: parent.width * Math.max(0, Math.min(1, fraction))
                        Rectangle { anchors.fill: parent; color: Theme.coral }
                    }
                    Rectangle { id: leftCap; width: 16; height: 16; radius: 8; color: Theme.coral; x: -8; visible: false }
                    Rectangle { id: rightCap; width: 16; height: 16; radius: 8; color: Theme.coral; x: parent.width - 8; visible: false }
                }
            }

            Button {
                id: play
                objectName: "episodePlay"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceM
                anchors.verticalCenter: parent.verticalCenter
                width: 136
                height: 136
                z: 1
                interactable: false

                T.AbstractButton {
                    id: playControl
                    anchors.fill: parent
                    onClicked: play.click()
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: !play.interactable ? Theme.disabledFill : playControl.down ? Theme.coralPressed : Theme.coral
                    scale: playControl.down ? 0.94 : 1
                    Behavior on scale { NumberAnimation { duration: Theme.pressMillis } }
                    Art {
                        id: playImage
                        anchors.centerIn: parent
                        width: 72
                        height: 72
                        color: "transparent"
                    }
                }
            }

            Rectangle {
                id: shade
                anchors.fill: parent
                radius: Theme.radiusCard
                color: Theme.ink
                opacity: 0.35
                visible: false
            }
        }
    }
}
