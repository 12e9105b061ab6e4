#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Dropdown.h"

#include <QStringList>
#include <functional>

namespace localization {
class LocalizationManager;
}

namespace menus {

/// The settings screen: the language choice and the way back.
class SettingsView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Dropdown* languageDropdown MEMBER _languageDropdown REQUIRED)
    Q_PROPERTY(scene::Button* returnBackButton MEMBER _returnBackButton REQUIRED)

public:
    /// A name in the language list that is no language.
    static constexpr const char* PlaceholderLanguage = "Description";

    using Component::Component;

    /// Lists the enabled languages and shows the current one as chosen, without changing it.
    void Init(std::function<void()> onBack, localization::LocalizationManager& localization);
    void ReturnBack();
    /// The template calls this when the player picks a language: it becomes the game's language at once and for
    /// later runs.
    Q_INVOKABLE void OnLanguageChanged(int index);

    const QStringList& Languages() const { return _languages; }

private:
    scene::Dropdown* _languageDropdown = nullptr;
    scene::Button* _returnBackButton = nullptr;
    QStringList _languages;
    std::function<void()> _onBack;
    localization::LocalizationManager* _localization = nullptr;
};

} // namespace menus
