/*
 * Passes Init and Dispose on to the personalities widget, and does nothing when the canvas has
 * none, so callers need no check.
 */
#include "story/StoryView.h"

#include "story/hud/IPersonalitiesWidget.h"

namespace story {

void StoryView::Init(const protomodel::player::Profile& profile, const protomodel::config::MetaConfig& config,
                     const std::string& storyId, const std::string& characterId,
                     std::shared_ptr<core::IAssetProvider> assetProvider, std::shared_ptr<rules::IServer> server) {
    if (auto* widget = Widget()) {
        widget->Init(profile, config, storyId, characterId, std::move(assetProvider), std::move(server));
    }
}

void StoryView::Dispose() {
    if (auto* widget = Widget()) {
        widget->Dispose();
    }
}

// Null for an empty slot and equally for an object that does not implement the interface.
IPersonalitiesWidget* StoryView::Widget() const {
    return dynamic_cast<IPersonalitiesWidget*>(_personalitiesWidget);
}

} // namespace story
