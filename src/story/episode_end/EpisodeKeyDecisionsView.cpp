/*
 * Fills a container with one row per key decision, all made from a single template and told apart
 * by icon. Init only decides order and icon; AddRow creates the row, hands it to the caller's
 * unloader and looks up its text in the config. The unloader is what removes the rows again.
 */
#include "story/episode_end/EpisodeKeyDecisionsView.h"

#include "base/Log.h"
#include "core/assets/IAssetUnloader.h"
#include "platform/scene/Scene.h"
#include "story/episode_end/DecisionView.h"

namespace story {

void EpisodeKeyDecisionsView::Init(const std::vector<std::string>& taken, const std::vector<std::string>& notTaken,
                                   core::IAssetUnloader& unloader, const protomodel::config::MetaConfig& config) {
    // Rows are appended and earlier ones are not cleared, so the caller must have disposed of the
    // previous set before calling again.
    for (const auto& id : taken) {
        AddRow(id, _openedDecisionIcon, unloader, config);
    }
    for (const auto& id : notTaken) {
        AddRow(id, _unopenedDecisionIcon, unloader, config);
    }
}

void EpisodeKeyDecisionsView::AddRow(const std::string& id, const QUrl& icon, core::IAssetUnloader& unloader,
                                     const protomodel::config::MetaConfig& config) {
    QQuickItem* row = OwnerScene()->Instantiate(*_decisionViewTemplate, _parent);
    // Attached before the lookup, so that a row whose id is missing from the config is removed
    // with the others.
    unloader.AttachInstance(row);
    const auto* decision = config.keyDecisions.TryGet(id);
    if (decision == nullptr) {
        base::log::Error("Failed to find decisionConfig of id: {}", id);
        return;
    }
    if (auto* view = scene::FindComponent<DecisionView>(row)) {
        // An unset icon is passed on as "no icon" rather than as an empty URL.
        view->Init(icon.isEmpty() ? std::nullopt : std::optional<QUrl>(icon),
                   QString::fromStdString(decision->Description));
    }
}

} // namespace story
