/*
 * Gathers event names as compile-time C strings, so senders share one spelling.
 * ServicesAnalyticsProvider passes an event's name on unchanged, unlike parameter keys, so editing
 * a text here changes the name under which the event is recorded.
 */
#pragma once

namespace core {

/// The names of the analytics events; each text equals its constant's name.
struct AnalyticsEventNames {
    // These are plain pointers: compare them by content, for example through std::string, because
    // == between two of them compares addresses.
    static constexpr const char* StoryChanged = "StoryChanged";
    // Has no finished counterpart in this struct, unlike the episode loading names below.
    static constexpr const char* StoryLoadingStarted = "StoryLoadingStarted";
    static constexpr const char* EpisodeClicked = "EpisodeClicked";
    static constexpr const char* PlayButtonClicked = "PlayButtonClicked";
    static constexpr const char* ShopButtonClicked = "ShopButtonClicked";
    static constexpr const char* MenuButtonClicked = "MenuButtonClicked";
    static constexpr const char* ShopItemPurchased = "ShopItemPurchased";
    static constexpr const char* ShopItemClicked = "ShopItemClicked";
    static constexpr const char* EpisodeRated = "EpisodeRated";
    // Likewise stands without a started counterpart.
    static constexpr const char* AppLoadingFinished = "AppLoadingFinished";
    static constexpr const char* ShopWindowOpened = "ShopWindowOpened";
    static constexpr const char* GoToRateApp = "GoToRateApp";
    static constexpr const char* SpendVirtualCurrency = "SpendVirtualCurrency";
    static constexpr const char* CurrencyGained = "CurrencyGained";
    static constexpr const char* EpisodeRestarted = "EpisodeRestarted";
    static constexpr const char* StoryProgress = "StoryProgress";
    static constexpr const char* StartStoryChosen = "StartStoryChosen";
    static constexpr const char* AppLoadingFunnel = "AppLoadingFunnel";
    // Preloading and loading have separate pairs of names; EpisodePreloadingStarted belongs with
    // EpisodePreloadingFinished, not with EpisodeLoadingFinished.
    static constexpr const char* EpisodePreloadingStarted = "EpisodePreloadingStarted";
    static constexpr const char* EpisodePreloadingFinished = "EpisodePreloadingFinished";
    static constexpr const char* EpisodeLine = "EpisodeLine";
    static constexpr const char* EpisodeLoadingStarted = "EpisodeLoadingStarted";
    static constexpr const char* EpisodeLoadingFinished = "EpisodeLoadingFinished";
    static constexpr const char* ChoicePurchased = "ChoicePurchased";
    static constexpr const char* SkinPurchased = "SkinPurchased";
    static constexpr const char* SkinApplied = "SkinApplied";
    // Started and finished are independent events; nothing here links the two.
    static constexpr const char* SpeedUpDailyRewardStarted = "SpeedUpDailyRewardStarted";
    static constexpr const char* SpeedUpDailyRewardFinished = "SpeedUpDailyRewardFinished";
};

} // namespace core
