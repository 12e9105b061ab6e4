/*
 * Fills the language dropdown and applies the player's pick. Init() builds _languages and gives
 * the same list to the dropdown, so an index reported by the dropdown can be looked up directly in
 * OnLanguageChanged().
 */
#include "menus/settings/SettingsView.h"

#include "base/Log.h"
#include "platform/localization/LocalizationManager.h"

namespace menus {

void SettingsView::Init(std::function<void()> onBack, localization::LocalizationManager& localization) {
    _onBack = std::move(onBack);
    _localization = &localization;
    _returnBackButton->OnClick(this, [this] { ReturnBack(); });
    _languages.clear();
    for (const localization::Language& language : localization.EnabledLanguages()) {
        _languages.push_back(language.name);
    }
    // Removed before the list reaches the dropdown, so that positions agree: English, Description,
    // German becomes English, German, and index 1 means German in both.
    if (const auto placeholder = _languages.indexOf(QString::fromLatin1(PlaceholderLanguage)); placeholder >= 0) {
        _languages.removeAt(placeholder);
    }
    _languageDropdown->SetOptions(_languages);
    // A current language that is not listed shows no choice.
    _languageDropdown->SetIndex(static_cast<int>(_languages.indexOf(localization.CurrentLanguage().name)));
}

void SettingsView::ReturnBack() {
    if (_onBack) {
        _onBack();
    }
}

void SettingsView::OnLanguageChanged(int index) {
    // Rejects a call made before Init(), the -1 that stands for no choice, and an index past the
    // end.
    if (_localization == nullptr || index < 0 || index >= _languages.size()) {
        return;
    }
    const QString& name = _languages[index];
    const std::optional<QString> code = _localization->CodeOf(name);
    // The name must first resolve to a code; SetLanguage() is not tried without one. Both failures
    // end in the same log entry.
    if (!code || !_localization->SetLanguage(*code)) {
        base::log::Error("[SettingsView:OnLanguageChanged] failed to choose the language {}", name.toStdString());
    }
}

} // namespace menus
