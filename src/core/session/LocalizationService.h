#pragma once

#include "core/session/ILocalizationService.h"

#include <functional>

namespace localization {
class LocalizationManager;
}

namespace script {
class LocalizationManager;
}

namespace core {

/// Switches the story's language to the game's current interface language.
class LocalizationService final : public ILocalizationService {
public:
    /// The script engine's language service, or none while no story engine exists.
    using StoryLocalizationLookup = std::function<script::LocalizationManager*()>;

    /// The interface language lives for the whole run.
    LocalizationService(const localization::LocalizationManager& interfaceLanguage,
                        StoryLocalizationLookup findStoryLocalization);

    base::Task<> UpdateLanguageForStory() override;

private:
    const localization::LocalizationManager& _interfaceLanguage;
    StoryLocalizationLookup _findStoryLocalization;
    /// Looked up again at every call: the story engine is made anew for every story.
    script::LocalizationManager* _localizationManager = nullptr;
};

} // namespace core
