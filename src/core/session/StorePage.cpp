/*
 * Reads one web address out of the settings text and throws std::invalid_argument when it cannot.
 */
#include "core/session/StorePage.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace core {

StorePage StorePage::FromJson(std::string_view settingsText) {
    const auto settings = nlohmann::json::parse(settingsText, nullptr, false);
    // Text that is not JSON yields a discarded value, not an exception, and fails is_object. The
    // contains checks must come before the [] they guard, because a const JSON object may not be
    // indexed by an absent key.
    const auto* address = settings.is_object() && settings.contains("store") && settings["store"].is_object() &&
                                  settings["store"].contains("pageAddress")
                              ? &settings["store"]["pageAddress"]
                              : nullptr;
    if (address == nullptr || !address->is_string()) {
        throw std::invalid_argument("the settings file has no \"store\".\"pageAddress\" text");
    }
    const auto text = address->get<std::string>();
    if (!text.starts_with("https://") && !text.starts_with("http://")) {
        throw std::invalid_argument("the store page \"" + text + "\" is no web address");
    }
    return StorePage{text};
}

} // namespace core
