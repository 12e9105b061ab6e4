#pragma once

#include <string>
#include <string_view>

namespace core {

/// Where the game's page in the app store is, as the game's settings file says.
struct StorePage {
    std::string address;

    /// Reads "store"."pageAddress" of the settings file; throws std::invalid_argument when it is missing or is no
    /// web address.
    static StorePage FromJson(std::string_view settingsText);
};

} // namespace core
