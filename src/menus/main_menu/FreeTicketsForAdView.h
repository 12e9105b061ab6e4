#pragma once

#include "base/Cancellation.h"
#include "base/Container.h"
#include "base/Dispatcher.h"
#include "base/Listener.h"
#include "base/Task.h"
#include "model/proto/shop/shop.pm.h"
#include "monetization/shop/ShopEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Widget.h"
#include "rules/catalogue/ITermTranslator.h"

#include <memory>

namespace rules {
class IServer;
class ITermTranslator;
} // namespace rules
namespace monetization {
class IAdsService;
class IShopController;
} // namespace monetization

namespace menus {

/// The free part-ticket widget: how many of the ten parts of a ticket the player has, over the tile whose
/// rewarded ad earns the next part.
class FreeTicketsForAdView : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(scene::Label* progressText MEMBER _progressText REQUIRED)
    Q_PROPERTY(scene::Widget* shopItemSlotHolder MEMBER _shopItemSlotHolder REQUIRED)
    /// The tile; without it the tile's place stays hidden.
    Q_PROPERTY(scene::Component* shopItemSlot MEMBER _shopItemSlot)

public:
    static constexpr const char* ProgressTerm = "UI/Free_Tickets_Progress";
    /// The parts that make one ticket.
    static constexpr int PartsPerTicket = 10;

    using Inject = base::Deps<rules::ITermTranslator>;
    using Component::Component;

    void Construct(std::shared_ptr<rules::ITermTranslator> terms) { _terms = std::move(terms); }
    /// Shows the progress, follows it on every profile change and sets the tile up; completes with the tile's
    /// set-up. Without a tile, its place stays hidden and the failure is logged.
    base::Task<> Init(protomodel::shop::ShopItemConfig item, base::Dispatcher<monetization::IShopEvent>& shopBus,
                      std::shared_ptr<rules::IServer> server, std::shared_ptr<monetization::IAdsService> adsService,
                      std::shared_ptr<monetization::IShopController> shopController, base::CancellationToken token);
    void UpdateProgress();

private:
    scene::Label* _progressText = nullptr;
    scene::Widget* _shopItemSlotHolder = nullptr;
    scene::Component* _shopItemSlot = nullptr;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<rules::ITermTranslator> _terms;
};

} // namespace menus
