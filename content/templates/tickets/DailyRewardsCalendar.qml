import QtQuick
import Matinee
import theme

// The calendar reward: the day's rewards in a row and a button that takes them once.
Dialog {
    DailyRewardsPanelView {
        itemViewTemplate: Component { RewardItem {} }
        itemsParent: rewards
        takeButton: take
    }

    Heading { term: "UI/Daily_Reward_Title"; horizontalAlignment: Text.AlignHCenter }
    Row {
        id: rewards
        spacing: Theme.spaceM
    }
    PrimaryButton { id: take; term: "UI/Daily_Reward_Take" }
}
