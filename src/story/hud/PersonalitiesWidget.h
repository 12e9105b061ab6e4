#pragma once

#include "base/Listener.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "story/hud/IPersonalitiesWidget.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <map>
#include <string>

namespace rules {
class PersonalityChangedEvent;
}

namespace story {

class PersonalityUIElement;

/// The main character's personality values on the story screen, following every change live; a tap on one opens
/// its description while the others fade out.
class PersonalitiesWidget : public scene::Component, public IPersonalitiesWidget {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* personalityUIElementTemplate MEMBER _personalityUIElementTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER _container REQUIRED)
    /// Covers the screen behind the elements while a description is open, so that a tap anywhere closes it.
    Q_PROPERTY(scene::Button* invisibleBackground MEMBER _invisibleBackground REQUIRED)

public:
    using Component::Component;

    void Init(const protomodel::player::Profile& profile, const protomodel::config::MetaConfig& config,
              const std::string& storyId, const std::string& characterId,
              std::shared_ptr<core::IAssetProvider> assetProvider, std::shared_ptr<rules::IServer> server) override;
    void Dispose() override;

    const std::map<std::string, PersonalityUIElement*>& Elements() const { return _personalityUIElements; }

protected:
    void OnCreated() override;

private:
    void OnPersonalityClicked(const std::string& personalityId);
    void OnInvisibleBackgroundClicked();
    void OnPersonalityChanged(const rules::PersonalityChangedEvent& event);

    QQmlComponent* _personalityUIElementTemplate = nullptr;
    QQuickItem* _container = nullptr;
    scene::Button* _invisibleBackground = nullptr;
    std::map<std::string, PersonalityUIElement*> _personalityUIElements;
    std::shared_ptr<rules::IServer> _server;
    std::string _characterId;
    base::Listener _listener;
};

} // namespace story
