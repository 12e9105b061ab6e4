/*
 * Sets the story's script engine to the interface language, and to English if that is refused. The
 * story's manager is looked up anew on each call; without one, the call logs an error and
 * completes normally.
 */
#include "core/session/LocalizationService.h"

#include "base/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/script/LocalizationManager.h"

#include <exception>
#include <string>

namespace core {

namespace {

constexpr const char* Prefix = "[LocalizationService:UpdateLanguageForStory]";
constexpr const char* FallbackLocale = "en";

} // namespace

LocalizationService::LocalizationService(const localization::LocalizationManager& interfaceLanguage,
                                         StoryLocalizationLookup findStoryLocalization)
    : _interfaceLanguage(interfaceLanguage), _findStoryLocalization(std::move(findStoryLocalization)) {}

base::Task<> LocalizationService::UpdateLanguageForStory() {
    _localizationManager = _findStoryLocalization ? _findStoryLocalization() : nullptr;
    if (!_localizationManager) {
        base::log::Error("{} failed to find {}", Prefix, "script::LocalizationManager");
        co_return;
    }
    script::LocalizationManager& story = *_localizationManager;
    const std::string code = _interfaceLanguage.CurrentLanguage().code.toStdString();
    // The refusal is carried out of the handler in these two variables because C++ does not allow
    // co_await inside a catch block.
    bool refused = false;
    std::string failure;
    try {
        co_await story.SelectLocale(code);
    } catch (const base::OperationCancelled&) {
        // Cancellation is no refusal of the language, so it must not lead to the fallback.
        throw;
    } catch (const std::exception& error) {
        refused = true;
        failure = error.what();
    }
    if (!refused) {
        co_return;
    }
    base::log::Error("{} Failed to change lang to {}. Error: {}", Prefix, code, failure);
    // Stands outside the try block, so a failure of the fallback reaches the caller.
    co_await story.SelectLocale(FallbackLocale);
}

} // namespace core
