/*
 * Plays a sandbox ad as a modal card and reports whether it was watched to the end. Present loads
 * the card's template, puts the card on the overlay layer and starts its view, then sleeps until
 * the view's callback completes a source. Afterwards it takes down the card and releases the
 * template.
 */
#include "monetization/ads/SandboxAdPresenter.h"

#include "base/CompletionSource.h"
#include "base/Log.h"
#include "core/assets/IAssetProvider.h"
#include "model/ShopItemConfigExt.h"
#include "monetization/ads/SandboxAdView.h"
#include "platform/assets/Template.h"
#include "platform/scene/Window.h"
#include "rules/server/IServer.h"

#include <QPointer>

namespace monetization {

SandboxAdPresenter::SandboxAdPresenter(std::shared_ptr<core::IAssetProvider> assetProvider,
                                       std::shared_ptr<scene::Window> window, std::shared_ptr<rules::IServer> server)
    : _assetProvider(std::move(assetProvider)), _window(std::move(window)), _server(std::move(server)) {}

QString SandboxAdPresenter::RewardTerm(const std::string& placement) const {
    const auto* config = _server ? _server->Config() : nullptr;
    if (config == nullptr) {
        return {};
    }
    // The first item whose ad unit matches wins; a missing server or config gives the same empty
    // answer as no match.
    for (const auto& [id, item] : config->shopItems) {
        if (model::AdUnitId(item) == placement) {
            return QString::fromStdString(item.description);
        }
    }
    return {};
}

base::Task<bool> SandboxAdPresenter::Present(ads::IronSourceAdUnits, std::string placement) {
    auto cardTemplate = co_await _assetProvider->GetAssetAsync<assets::Template>(CardAddress);
    if (!cardTemplate) {
        co_return false;
    }
    auto& canvas = _window->GetCanvas();
    // A QPointer turns null if the card is deleted during the wait below, which is why the card is
    // tested again before Destroy.
    QPointer<QQuickItem> card =
        _window->GetScene().Instantiate(cardTemplate->Component(), canvas.LayerItem(scene::Layer::Overlay));
    canvas.PlaceModal(card, scene::Layer::Overlay);
    bool watched = false;
    if (auto* view = card->findChild<SandboxAdView*>()) {
        base::CompletionSource<bool> closed;
        // The callback holds a copy of the source that shares its result with the one awaited
        // here.
        view->Init(RewardTerm(placement), [closed](bool toTheEnd) mutable { closed.SetResult(toTheEnd); });
        watched = co_await closed.Task();
    } else {
        base::log::Error("[SandboxAdPresenter] the card has no SandboxAdView");
    }
    if (card) {
        _window->GetScene().Destroy(card);
    }
    _assetProvider->ReleaseAsset(cardTemplate);
    co_return watched;
}

} // namespace monetization
