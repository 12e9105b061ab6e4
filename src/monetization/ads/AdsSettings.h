#pragma once

#include <string>
#include <string_view>

namespace monetization {

/// The ad network's configuration, read from the game's settings file: one app key per platform and the meta-data
/// key that marks child-directed traffic.
struct AdsSettings {
    std::string iPhoneAppKey;
    std::string appKey;
    std::string childDirectedMetaDataKey;

    /// Reads the "ads" object of the settings file; throws std::invalid_argument naming what is missing or wrong.
    static AdsSettings FromJson(std::string_view settingsText);
};

} // namespace monetization
