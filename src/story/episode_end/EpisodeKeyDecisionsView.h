#pragma once

#include "model/proto/config/config.pm.h"
#include "platform/scene/Component.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <string>
#include <vector>

namespace core {
class IAssetUnloader;
}

namespace story {

class DecisionView;

/// The episode's key decisions: the taken ones first, then those not taken, each with its own picture.
class EpisodeKeyDecisionsView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* container MEMBER _parent REQUIRED)
    Q_PROPERTY(QQmlComponent* decisionViewTemplate MEMBER _decisionViewTemplate REQUIRED)
    Q_PROPERTY(QUrl openedDecisionIcon MEMBER _openedDecisionIcon REQUIRED)
    Q_PROPERTY(QUrl unopenedDecisionIcon MEMBER _unopenedDecisionIcon REQUIRED)

public:
    using Component::Component;

    /// Makes one row per id, recorded with `unloader`; an id the catalogue lacks keeps the row as the template made it.
    void Init(const std::vector<std::string>& taken, const std::vector<std::string>& notTaken,
              core::IAssetUnloader& unloader, const protomodel::config::MetaConfig& config);

private:
    void AddRow(const std::string& id, const QUrl& icon, core::IAssetUnloader& unloader,
                const protomodel::config::MetaConfig& config);

    QQuickItem* _parent = nullptr;
    QQmlComponent* _decisionViewTemplate = nullptr;
    QUrl _openedDecisionIcon;
    QUrl _unopenedDecisionIcon;
};

} // namespace story
