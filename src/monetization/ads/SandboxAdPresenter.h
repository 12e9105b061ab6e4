#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "platform/ads/IAdPresenter.h"
#include "rules/server/IServer.h"

#include <QString>
#include <memory>

namespace core {
class IAssetProvider;
}
namespace scene {
class Window;
}

namespace monetization {

/// Shows the sandbox network's ads as a full-screen card over everything, marked as a sandbox.
class SandboxAdPresenter final : public ads::IAdPresenter, public base::LifetimeBound {
public:
    static constexpr const char* CardAddress = "SandboxAd";

    using Inject = base::Deps<core::IAssetProvider, scene::Window, rules::IServer>;

    SandboxAdPresenter(std::shared_ptr<core::IAssetProvider> assetProvider, std::shared_ptr<scene::Window> window,
                       std::shared_ptr<rules::IServer> server);

    /// False, and no reward, when the card cannot be shown.
    base::Task<bool> Present(ads::IronSourceAdUnits unit, std::string placement) override;

private:
    /// The description of the shop item that the placement pays for; empty for a placement of no shop item.
    QString RewardTerm(const std::string& placement) const;

    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<scene::Window> _window;
    std::shared_ptr<rules::IServer> _server;
};

} // namespace monetization
