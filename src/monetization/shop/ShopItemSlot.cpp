/*
 * Fills shop tiles and turns their clicks into bus events. Init wires the tile and the price
 * button by one question, whether the item has an ad unit: without one, a tile click sends
 * ShopItemClicked and a price click ShopItemPayClicked; with one, both show the ad, and a watched
 * ad sends ShopItemPayClicked. The offer tile reuses that wiring by calling the base Init, which
 * reaches the offer's own SetName because that method is virtual. Clicks use the dispatcher and
 * services that Init stores, so Init has to come first.
 */
#include "monetization/shop/ShopItemSlot.h"

#include "base/Awaitables.h"
#include "model/ShopItemConfigExt.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/CurrencyIcons.h"
#include "monetization/shop/IShopController.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/SpriteImageProvider.h"
#include "rules/items/CurrencyItem.h"
#include "rules/items/Item.h"
#include "rules/items/ItemParser.h"

#include <stdexcept>

namespace monetization {

base::Task<> ShopItemSlot::Init(const protomodel::shop::ShopItemConfig& item,
                                std::shared_ptr<assets::SpriteAtlas> atlas, ShopDispatcher& dispatcher,
                                const protomodel::config::MetaConfig& config, std::shared_ptr<IAdsService> adsService,
                                std::shared_ptr<IShopController> shopController) {
    _shopItemConfig = item;
    _dispatcher = &dispatcher;
    _adsService = std::move(adsService);
    _shopController = std::move(shopController);
    SetName(_shopItemConfig, config);
    SetIcon(_shopItemConfig, atlas);

    const bool byAd = !model::AdUnitId(_shopItemConfig).empty();
    // A reused tile still has the handlers of its last item; left in place, one click would act
    // for both.
    _itemButton->RemoveClickHandlers();
    _itemButton->OnClick(this, [this, byAd] { byAd ? ShowAd() : OnItemClicked(); });
    _payButton->Init(
        _shopItemConfig, [this, byAd] { byAd ? ShowAd() : OnPriceButtonClicked(); }, _shopController);
    Object()->setVisible(true);
    if (byAd) {
        _adReadiness.Watch(_adsService, model::AdUnitId(_shopItemConfig),
                           [this](bool ready) { _payButton->SetAdReady(ready); });
    } else {
        // Ends the watch that an ad item shown earlier in this tile may have started, so its
        // readiness no longer reaches the pay button.
        _adReadiness.Stop();
    }
    co_return;
}

void ShopItemSlot::SetName(const protomodel::shop::ShopItemConfig& item, const protomodel::config::MetaConfig& config) {
    const auto items = rules::ItemParser::Parse(item.item, &config);
    if (items.empty()) {
        throw std::invalid_argument("The shop item " + item.id + " gives nothing known: \"" + item.item + "\"");
    }
    // A box of surprises or a look is one thing, not an amount: "+1" would say nothing of it, its name does.
    if (dynamic_cast<const rules::IUniqueItem*>(items.front().get()) != nullptr) {
        _nameText->SetTerm(QString::fromStdString(item.name));
        return;
    }
    // Just the first thing counts: an item that gives 100 of one thing and 5 of another reads
    // "+100".
    _nameText->SetText(QStringLiteral("+%1").arg(items.front()->Amount()));
}

void ShopItemSlot::SetIcon(const protomodel::shop::ShopItemConfig& item,
                           const std::shared_ptr<assets::SpriteAtlas>& atlas) {
    // Without an atlas the picture stays as it was; an atlas that lacks the sprite blanks it.
    if (!atlas) {
        return;
    }
    const auto sprite = atlas->FindSprite(item.icon);
    _icon->SetSource(sprite ? assets::SpriteImageProvider::UrlOf(*sprite) : QUrl());
}

void ShopItemSlot::OnPriceButtonClicked() {
    base::Forget(_dispatcher->Invoke(&_dispatcher->Get<ShopItemPayClicked>()->SetConfig(_shopItemConfig)));
}

void ShopItemSlot::OnItemClicked() {
    base::Forget(_dispatcher->Invoke(&_dispatcher->Get<ShopItemClicked>()->SetConfig(_shopItemConfig)));
}

void ShopItemSlot::ShowAd() {
    base::Forget(ShowAdAsync());
}

base::Task<> ShopItemSlot::ShowAdAsync() {
    const auto shown = co_await _adsService->ShowRewarded(model::AdUnitId(_shopItemConfig), {});
    // A result that is neither watched nor NotLoaded ends here, without a purchase or a new load.
    if (shown.Watched()) {
        OnPriceButtonClicked();
    } else if (shown.Result == ShowUnitAdResponse::State::NotLoaded) {
        // The player asked for an ad and there was none: ask the network for one again.
        _adReadiness.Load();
    }
}

base::Task<> ShopOfferSlot::Init(const protomodel::shop::ShopItemConfig& item,
                                 std::shared_ptr<assets::SpriteAtlas> atlas, ShopDispatcher& dispatcher,
                                 const protomodel::config::MetaConfig& config, std::shared_ptr<IAdsService> adsService,
                                 std::shared_ptr<IShopController> shopController) {
    const auto items = rules::ItemParser::Parse(item.item, &config);
    // Checked before the labels are touched, since items[0] and items[1] are read without a
    // further test.
    if (items.size() < 2) {
        throw std::invalid_argument("The offer " + item.id + " must give two things: \"" + item.item + "\"");
    }
    _item1CountText->SetText(QString::number(items[0]->Amount()));
    _item2CountText->SetText(QString::number(items[1]->Amount()));
    // The base setup and the two icons are separate tasks, and WhenAll lets Init end once all
    // three are done.
    std::vector<base::Task<>> setUps;
    setUps.push_back(ShopItemSlot::Init(item, std::move(atlas), dispatcher, config, std::move(adsService),
                                        std::move(shopController)));
    setUps.push_back(SetItemIcon(items[0], _item1Icon));
    setUps.push_back(SetItemIcon(items[1], _item2Icon));
    co_await base::WhenAll(std::move(setUps));
}

void ShopOfferSlot::SetName(const protomodel::shop::ShopItemConfig& item, const protomodel::config::MetaConfig&) {
    _nameText->SetTerm(QString::fromStdString(item.name));
}

// The shared pointer is taken by value so that the item lives across the wait for the icon. A
// thing that is not currency gets an empty picture.
base::Task<> ShopOfferSlot::SetItemIcon(std::shared_ptr<const rules::Item> item, scene::Picture* image) {
    const auto* currency = dynamic_cast<const rules::CurrencyItem*>(item.get());
    image->SetSource(currency ? co_await CurrencyIcons::GetCurrencyIcon(currency->currencyId()) : QUrl());
}

} // namespace monetization
