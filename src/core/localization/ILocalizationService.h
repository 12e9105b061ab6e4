#pragma once

#include "base/Task.h"

namespace script {
class Engine;
}

namespace core {

/// Keeps the story's language in step with the app's.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// Selects the app's language in the engine, falling back to "en"; fails only when "en" is refused too.
    virtual base::Task<> UpdateLanguageForStory(script::Engine& engine) = 0;
};

} // namespace core
