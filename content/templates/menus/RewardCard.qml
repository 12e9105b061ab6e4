import QtQuick
import theme

// A card that offers something for a watched ad: its icon and title, what it gives, and room on the right for
// the tile that shows the ad. Extra children go under the title.
Card {
    id: rewardCard
    implicitHeight: rewardColumn.height + 2 * Theme.spaceM
    property url iconSource
    property string titleTerm
    property string descriptionTerm
    property color accent
    property Item tile
    default property alias extra: rewardExtra.data

    Column {
        id: rewardColumn
        x: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        width: (rewardCard.tile ? rewardCard.tile.x : rewardCard.width) - x - Theme.spaceM
        spacing: Theme.spaceS

        Image {
            source: rewardCard.iconSource
            width: 96
            height: 96
            sourceSize: Theme.pictureSize(width, height)
            asynchronous: true // the cards sit below the menu's first screen
        }
        Title { width: parent.width; term: rewardCard.titleTerm; color: rewardCard.accent; maximumLineCount: 3 }
        Column { id: rewardExtra; width: parent.width }
        Caption { width: parent.width; term: rewardCard.descriptionTerm; color: Theme.creamMuted; maximumLineCount: 4 }
    }
}
