/*
 * Rebuilds the item list whenever the shop's category changes. The handler empties the old rows
 * into a pool, makes sure the atlas is loaded, sets up the offer tile, then fills rows in priority
 * order and fits the panel's height. These steps can wait, so a second change may start in the
 * middle of the first; _build tells the runs apart, and a run that finds a newer number there
 * stops.
 */
#include "monetization/shop/ShopItemsView.h"

#include "base/Awaitables.h"
#include "base/Container.h"
#include "core/SceneContextSingleton.h"
#include "core/assets/IAssetUnloader.h"
#include "monetization/shop/ShopItemSlot.h"
#include "monetization/shop/ShopItemView.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/SpriteAtlas.h"
#include "rules/server/IServer.h"

#include <algorithm>

namespace monetization {
namespace {

using SlotSize = protomodel::shop::ShopSlotSize;
using namespace std::chrono_literals;

constexpr const char* AtlasAddress = "ShopAtlas";

} // namespace

ShopItemsView::~ShopItemsView() = default;

void ShopItemsView::Init(ShopDispatcher& dispatcher, std::shared_ptr<rules::IServer> server,
                         std::shared_ptr<core::IAssetUnloader> unloader, std::shared_ptr<IAdsService> adsService,
                         std::shared_ptr<IShopController> shopController) {
    _dispatcher = &dispatcher;
    _server = std::move(server);
    _unloader = std::move(unloader);
    _adsService = std::move(adsService);
    _shopController = std::move(shopController);
    _pool = std::make_unique<scene::ComponentPool<ShopItemView>>(*OwnerScene(), *_rowTemplate);
    dispatcher.Subscribe<ShopCategoryChanged>(
        *this, [this](ShopCategoryChanged& event) { return OnShopCategoryChanged(event); });
}

base::Task<> ShopItemsView::OnShopCategoryChanged(ShopCategoryChanged& event) {
    // Overlapping changes: the last one wins, and the list ends showing the category of the selected tab.
    const std::uint64_t build = ++_build;
    const auto category = event.Config.value();
    _shownCategory = category.id;
    // Read before ClearItems, since taking the rows out may change it.
    const qreal heightBefore = _contentPanel->height();
    ClearItems();
    co_await LoadShopAtlas();
    // If tab B is clicked while the first run, for tab A, loads the atlas, A holds 1 and _build is
    // 2, so A stops here and adds no rows.
    if (build != _build) {
        co_return;
    }
    co_await InitOfferView();
    if (build != _build) {
        co_return;
    }
    co_await CreateItems(category);
    if (build != _build) {
        co_return;
    }
    co_await base::WaitUntil([this] { return _itemsCreated; });
    // A panel that has grown is fitted at once. Otherwise a list of two or more rows is fitted 200
    // ms later, and a shorter one leaves the height alone.
    if (_contentPanel->height() > heightBefore) {
        SetContentPanelHeight();
    } else if (_rows.size() >= 2) {
        co_await base::Delay(200ms);
        if (build == _build) {
            SetContentPanelHeight();
        }
    }
}

void ShopItemsView::SetContentPanelHeight() {
    _contentPanel->setSize(QSizeF(_contentPanel->width(), _itemPanel->height() + Offset));
}

void ShopItemsView::ClearItems() {
    for (auto* row : _rows) {
        row->Clear();
        _pool->Return(row);
    }
    _rows.clear();
    _itemsCreated = false;
}

base::Task<std::shared_ptr<assets::SpriteAtlas>> ShopItemsView::LoadShopAtlas() {
    if (_atlas) {
        co_return _atlas;
    }
    auto assets = core::SceneContextSingleton::Container().Resolve<assets::AssetSystem>();
    auto loaded = co_await assets->LoadAsync(AtlasAddress, assets::AssetKind::SpriteAtlas);
    if (_atlas) {
        // Another change loaded it meanwhile; this reference goes back at once.
        assets::Release(*loaded);
        co_return _atlas;
    }
    _atlas = std::static_pointer_cast<assets::SpriteAtlas>(loaded);
    _unloader->AddResource(_atlas);
    co_return _atlas;
}

base::Task<> ShopItemsView::InitOfferView() {
    const auto& config = *_server->Config();
    // The first visible offer in the map's order is used, whatever its category, and later ones
    // are ignored.
    for (const auto& [id, item] : config.shopItems) {
        if (item.slotSize == SlotSize::Offer && !item.hidden) {
            _offerSlot->Object()->setVisible(true);
            co_await _offerSlot->Init(item, _atlas, *_dispatcher, config, _adsService, _shopController);
            co_return;
        }
    }
    _offerSlot->Object()->setVisible(false);
}

base::Task<> ShopItemsView::CreateItems(protomodel::shop::ShopCategoryConfig category) {
    const auto& config = *_server->Config();
    // These point into the config, which has to stay in place until the last row is set up.
    std::vector<const protomodel::shop::ShopItemConfig*> items;
    for (const auto& [id, item] : config.shopItems) {
        items.push_back(&item);
    }
    // Stable, so equal priorities keep the map's order: A 5, B 9, C 5 gives B, A, C.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto* a, const auto* b) { return a->priority > b->priority; });
    const std::uint64_t build = _build;
    for (const auto* item : items) {
        if (item->categoryId != category.id || item->hidden || item->slotSize == SlotSize::Offer) {
            continue;
        }
        // Just the last row is asked, which keeps the priority order but can leave gaps: Small,
        // Normal, Small takes three rows, though the first had room for the third item.
        ShopItemView* last = LastItem();
        if (last != nullptr && last->CanAddSlot(*item)) {
            co_await last->InitSlot(*item, _atlas, *_dispatcher, config, _adsService, _shopController);
        } else {
            ShopItemView* row = _pool->Get();
            scene::Scene::MoveUnder(row->Object(), _layout);
            co_await row->InitSlot(*item, _atlas, *_dispatcher, config, _adsService, _shopController);
            // The new row is not in _rows yet, so the ClearItems of a newer run could not return
            // it; it goes back to the pool here.
            if (build != _build) {
                row->Clear();
                _pool->Return(row);
                co_return;
            }
            row->Object()->setScale(1);
            _rows.push_back(row);
        }
        // A row that was already in _rows went back through the newer run's ClearItems, so nothing
        // is left to return.
        if (build != _build) {
            co_return;
        }
    }
    _itemsCreated = true;
}

void ShopItemsView::OnDestroyed() {
    if (_dispatcher) {
        _dispatcher->UnsubscribeListener(*this);
    }
}

} // namespace monetization
