#pragma once

namespace core {

/// The parameter keys of the analytics events as senders write them; the backend receives them capitalised.
struct AnalyticsParameterNames {
    static constexpr const char* StoryId = "StoryId";
    static constexpr const char* EpisodeId = "EpisodeId";
    static constexpr const char* ShopItemId = "ShopItemId";
    static constexpr const char* Rate = "Rate";
    static constexpr const char* Duration = "Duration";
    static constexpr const char* Source = "source";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Value = "value";
    static constexpr const char* Label = "Label";
    static constexpr const char* ScriptName = "ScriptName";
    static constexpr const char* Popcorn = "Popcorn";
    static constexpr const char* Ticket = "Ticket";
};

} // namespace core
