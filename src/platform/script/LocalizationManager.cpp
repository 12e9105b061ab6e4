/*
 * Keeps the current locale and turns a resource address into candidates, the localized one first.
 */
#include "platform/script/LocalizationManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace script {

LocalizationManager::LocalizationManager(std::string sourceLocale, std::vector<std::string> locales)
    : _source(std::move(sourceLocale)), _current(_source), _locales(std::move(locales)) {
    // A source locale missing from the list goes in front, so SelectLocale accepts it too.
    if (!IsAvailable(_source)) {
        _locales.insert(_locales.begin(), _source);
    }
}

bool LocalizationManager::IsAvailable(const std::string& locale) const {
    return std::find(_locales.begin(), _locales.end(), locale) != _locales.end();
}

std::vector<std::string> LocalizationManager::ResourceAddresses(std::string_view address) const {
    std::vector<std::string> addresses;
    // With source "en" and current "fr", "a/b" gives "fr/a/b", then "a/b"; under "en" it gives
    // just "a/b".
    if (_current != _source) {
        addresses.push_back(fmt::format("{}/{}", _current, address));
    }
    addresses.emplace_back(address);
    return addresses;
}

base::Task<> LocalizationManager::SelectLocale(std::string locale) {
    if (!IsAvailable(locale)) {
        throw std::invalid_argument(fmt::format("the story has no locale \"{}\"", locale));
    }
    // Reselecting the current locale emits nothing; otherwise _current changes first, so listeners
    // already get the new addresses.
    if (locale != _current) {
        _current = std::move(locale);
        LocaleChanged.Emit(_current);
    }
    co_return;
}

} // namespace script
