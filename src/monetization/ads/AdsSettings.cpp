/*
 * Parses the settings text and builds the ad configuration from its "ads" object, stopping at the
 * first missing or malformed entry with std::invalid_argument.
 */
#include "monetization/ads/AdsSettings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace monetization {
namespace {

std::string Text(const nlohmann::json& ads, const char* key) {
    const auto found = ads.find(key);
    // The order matters: the end check guards the dereference, and the type check keeps get from
    // throwing the JSON library's own error.
    if (found == ads.end() || !found->is_string() || found->get<std::string>().empty()) {
        throw std::invalid_argument(std::string("The settings file lacks the text ads.") + key);
    }
    return found->get<std::string>();
}

std::string AppKey(const nlohmann::json& ads, const char* key) {
    std::string value = Text(ads, key);
    // "1a2b3c4d5" passes, while "1a2b3c4d" fails with 8 characters. The unsigned char parameter
    // matters because isxdigit is undefined for negative values.
    const bool hex = value.size() == 9 &&
                     std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!hex) {
        throw std::invalid_argument(std::string("ads.") + key + " must be 9 hexadecimal characters");
    }
    return value;
}

} // namespace

AdsSettings AdsSettings::FromJson(std::string_view settingsText) {
    // With exceptions switched off, bad JSON gives a discarded value, which the next check turns
    // into the same exception type as the other faults.
    const auto json = nlohmann::json::parse(settingsText, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("ads") || !json["ads"].is_object()) {
        throw std::invalid_argument("The settings file has no \"ads\" object");
    }
    const auto& ads = json["ads"];
    // Values fill the struct by position, and all three are strings, so a swapped order would
    // still compile.
    return AdsSettings{AppKey(ads, "iPhoneAppKey"), AppKey(ads, "appKey"), Text(ads, "childDirectedMetaDataKey")};
}

} // namespace monetization
