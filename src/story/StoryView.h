#pragma once

#include "model/proto/config/config.pm.h"
#include "model/proto/player/profile.pm.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

#include <QPointer>
#include <memory>
#include <string>

namespace core {
class IAssetProvider;
}
namespace rules {
class IServer;
}

namespace story {

class IPersonalitiesWidget;

/// The root of the in-story canvas "StoryCanvas": the back button and the slot of the personalities widget.
class StoryView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Button* returnBackButton MEMBER _returnBackButton REQUIRED)
    /// The object carrying the personalities widget component; empty while the canvas has none.
    Q_PROPERTY(QObject* personalitiesWidget MEMBER _personalitiesWidget)

public:
    explicit StoryView(QObject* parent = nullptr) : scene::Component(parent) {}

    scene::Button& ReturnBackButton() const { return *_returnBackButton; }

    /// Hands everything to the personalities widget, which shows the character's values.
    void Init(const protomodel::player::Profile& profile, const protomodel::config::MetaConfig& config,
              const std::string& storyId, const std::string& characterId,
              std::shared_ptr<core::IAssetProvider> assetProvider, std::shared_ptr<rules::IServer> server);
    void Dispose();

private:
    IPersonalitiesWidget* Widget() const;

    scene::Button* _returnBackButton = nullptr;
    QObject* _personalitiesWidget = nullptr;
};

/// What the container hands out for the in-story canvas: the view of the running story, none between stories. The
/// story state binds it once and points it at each new canvas.
struct StoryViewReference {
    QPointer<StoryView> view;
};

} // namespace story
