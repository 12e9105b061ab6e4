/*
 * Parses the settings text and throws std::invalid_argument unless it is one JSON object; the
 * parsed value is dropped.
 */
#include "core/session/SettingsText.h"

#include "base/JsonErrorText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace core {

void SettingsText::Check(std::string_view text, const std::string& file) {
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::invalid_argument(
            fmt::format("the settings file {} is not JSON: {}", file, base::JsonErrorText(error)));
    }
    // Valid JSON may still be another kind of value: the text 3 parses and is refused here.
    if (!settings.is_object()) {
        throw std::invalid_argument(fmt::format("the settings file {} is not a JSON object", file));
    }
}

} // namespace core
