#pragma once

#include "base/Signal.h"
#include "base/Task.h"

#include <string>
#include <string_view>
#include <vector>

namespace script {

/// The language the story plays in. Scripts of a locale fall back to the source language's text where the
/// locale has none.
class LocalizationManager {
public:
    LocalizationManager(std::string sourceLocale, std::vector<std::string> locales);

    const std::string& SourceLocale() const { return _source; }
    const std::string& CurrentLocale() const { return _current; }
    const std::vector<std::string>& Locales() const { return _locales; }
    bool IsAvailable(const std::string& locale) const;

    /// Where a localisable resource (an actor's template, a picture with text) is looked for, in order: the
    /// current locale's own ("de/Kim"), then the source resource ("Kim").
    std::vector<std::string> ResourceAddresses(std::string_view address) const;

    /// Fails (std::invalid_argument) for a locale that the story is not available in.
    base::Task<> SelectLocale(std::string locale);

    base::Signal<const std::string&> LocaleChanged;

private:
    std::string _source;
    std::string _current;
    std::vector<std::string> _locales;
};

} // namespace script
