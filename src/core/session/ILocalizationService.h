#pragma once

#include "base/Task.h"

namespace core {

/// Puts the story's script engine into the game's interface language.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Falls back to English when the story lacks the language; fails only when English fails too.
    virtual base::Task<> UpdateLanguageForStory() = 0;
};

} // namespace core
