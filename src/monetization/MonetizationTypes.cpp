/*
 * Registers the shop, ticket, purchase and ad view classes with the scene's type table, one static
 * call per class, each pairing a C++ type with a text name. Nothing is kept here: the
 * registrations live behind QmlTypes, so no object of this struct is needed.
 */
#include "monetization/MonetizationTypes.h"

#include "core/analytics/IAnalyticsService.h"
#include "core/assets/IAssetUnloader.h"
#include "core/windows/IUIService.h"
#include "monetization/ads/IAdsService.h"
#include "monetization/ads/SandboxAdView.h"
#include "monetization/purchasing/PurchaseSheetView.h"
#include "monetization/shop/BuyButton.h"
#include "monetization/shop/CurrencyElementView.h"
#include "monetization/shop/IShopController.h"
#include "monetization/shop/ShopCategoriesView.h"
#include "monetization/shop/ShopCategoryView.h"
#include "monetization/shop/ShopItemSlot.h"
#include "monetization/shop/ShopItemView.h"
#include "monetization/shop/ShopItemsView.h"
#include "monetization/shop/ShopView.h"
#include "monetization/tickets/BuyTicketsView.h"
#include "monetization/tickets/DailyRewardsPanelView.h"
#include "monetization/tickets/DailyRewardsView.h"
#include "monetization/tickets/ItemView.h"
#include "platform/scene/QmlTypes.h"
#include "rules/server/IServer.h"

namespace monetization {

void MonetizationTypes::Register() {
    using scene::QmlTypes;
    // The name is passed apart from the type, so renaming a class in C++ leaves its registered
    // name as it was. Change the string as well only if whatever refers to that name changes with
    // it.
    QmlTypes::RegisterComponent<BuyButton>("BuyButton");
    QmlTypes::RegisterComponent<ShopItemSlot>("ShopItemSlot");
    // This type has no include under its own name above; its declaration arrives through one of
    // the other headers.
    QmlTypes::RegisterComponent<ShopOfferSlot>("ShopOfferSlot");
    QmlTypes::RegisterComponent<ShopItemView>("ShopItemView");
    QmlTypes::RegisterComponent<ShopItemsView>("ShopItemsView");
    QmlTypes::RegisterComponent<ShopCategoryView>("ShopCategoryView");
    QmlTypes::RegisterComponent<ShopCategoriesView>("ShopCategoriesView");
    QmlTypes::RegisterComponent<ShopView>("ShopView");
    QmlTypes::RegisterComponent<CurrencyElementView>("CurrencyElementView");
    QmlTypes::RegisterComponent<DailyRewardsView>("DailyRewardsView");
    QmlTypes::RegisterComponent<BuyTicketsView>("BuyTicketsView");
    QmlTypes::RegisterComponent<DailyRewardsPanelView>("DailyRewardsPanelView");
    QmlTypes::RegisterComponent<ItemView>("ItemView");
    QmlTypes::RegisterComponent<PurchaseSheetView>("PurchaseSheetView");
    // A new component needs its own line in this list, since nothing here discovers classes by
    // itself.
    QmlTypes::RegisterComponent<SandboxAdView>("SandboxAdView");
}

} // namespace monetization
