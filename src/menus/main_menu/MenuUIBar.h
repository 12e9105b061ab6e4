/*
 * Turns taps on three buttons into calls to lists of handlers. OnCreated ties each button to its
 * click method, which passes its own list to Raise, and Raise runs the handlers in the order they
 * were added.
 */
#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace menus {

/// The main menu's bottom bar: settings, stories and shop; each button raises its event for whoever listens.
class MenuUIBar : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Button* settingsButton MEMBER _settingsButton REQUIRED)
    Q_PROPERTY(scene::Button* storiesButton MEMBER _storiesButton REQUIRED)
    Q_PROPERTY(scene::Button* shopButton MEMBER _shopButton REQUIRED)

public:
    using Handler = std::function<void()>;
    using Component::Component;

    // Handlers add up and stay for the bar's lifetime: one added twice runs twice per tap. An
    // empty one throws std::bad_function_call when it is raised.
    void AddShopButtonClicked(Handler handler) { _shopButtonClicked.push_back(std::move(handler)); }
    void AddStoriesButtonClicked(Handler handler) { _storiesButtonClicked.push_back(std::move(handler)); }
    void AddSettingsButtonClicked(Handler handler) { _settingsButtonClicked.push_back(std::move(handler)); }

    // Being public, these raise the event without a tap too; an empty list does nothing.
    void OnShopButtonClicked() { Raise(_shopButtonClicked); }
    void OnStoriesButtonClicked() { Raise(_storiesButtonClicked); }
    void OnSettingsButtonClicked() { Raise(_settingsButtonClicked); }

protected:
    void OnCreated() override;

private:
    static void Raise(const std::vector<Handler>& handlers);

    scene::Button* _settingsButton = nullptr;
    scene::Button* _storiesButton = nullptr;
    scene::Button* _shopButton = nullptr;
    std::vector<Handler> _shopButtonClicked;
    std::vector<Handler> _storiesButtonClicked;
    std::vector<Handler> _settingsButtonClicked;
};

} // namespace menus
