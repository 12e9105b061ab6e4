#pragma once

#include "base/Signal.h"
#include "base/Task.h"

#include <string>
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

    /// Fails (std::invalid_argument) for a locale that the story is not available in.
    base::Task<> SelectLocale(std::string locale);

    base::Signal<const std::string&> LocaleChanged;

private:
    std::string _source;
    std::string _current;
    std::vector<std::string> _locales;
};

} // namespace script
