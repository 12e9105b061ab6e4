#pragma once

#include "base/Listener.h"
#include "monetization/shop/ShopEvents.h"
#include "monetization/shop/ShopItemSlot.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentPool.h"

#include <QQmlComponent>
#include <memory>
#include <optional>
#include <vector>

namespace assets {
class SpriteAtlas;
}
namespace core {
class IAssetUnloader;
}
namespace rules {
class IServer;
}

namespace monetization {

class IAdsService;
class IShopController;
class ShopItemView;

/// The shop window's item list: the catalogue's offer on top, then the chosen category's items in rows of tiles,
/// highest priority first. Rows are pooled across categories and windows.
class ShopItemsView : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* layout MEMBER _layout REQUIRED)
    Q_PROPERTY(QQuickItem* contentPanel MEMBER _contentPanel REQUIRED)
    Q_PROPERTY(QQuickItem* itemPanel MEMBER _itemPanel REQUIRED)
    Q_PROPERTY(monetization::ShopOfferSlot* offerSlot MEMBER _offerSlot REQUIRED)

public:
    /// Added to the rows' height to give the scrolled content's height.
    static constexpr float Offset = 1250;

    using Component::Component;
    ~ShopItemsView() override;

    void Init(ShopDispatcher& dispatcher, std::shared_ptr<rules::IServer> server,
              std::shared_ptr<core::IAssetUnloader> unloader, std::shared_ptr<IAdsService> adsService,
              std::shared_ptr<IShopController> shopController);

    base::Task<> OnShopCategoryChanged(ShopCategoryChanged& event);
    void SetContentPanelHeight();
    void ClearItems();
    ShopItemView* LastItem() const { return _rows.empty() ? nullptr : _rows.back(); }
    const std::vector<ShopItemView*>& Rows() const { return _rows; }
    /// The category whose rows are shown (or being built).
    const std::string& ShownCategory() const { return _shownCategory; }

protected:
    void OnDestroyed() override;

private:
    base::Task<std::shared_ptr<assets::SpriteAtlas>> LoadShopAtlas();
    base::Task<> InitOfferView();
    base::Task<> CreateItems(protomodel::shop::ShopCategoryConfig category);

    QQmlComponent* _rowTemplate = nullptr;
    QQuickItem* _layout = nullptr;
    QQuickItem* _contentPanel = nullptr;
    QQuickItem* _itemPanel = nullptr;
    ShopOfferSlot* _offerSlot = nullptr;

    ShopDispatcher* _dispatcher = nullptr;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAssetUnloader> _unloader;
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<IShopController> _shopController;
    std::unique_ptr<scene::ComponentPool<ShopItemView>> _pool;
    std::vector<ShopItemView*> _rows;
    std::shared_ptr<assets::SpriteAtlas> _atlas;
    bool _itemsCreated = false;
    /// Each category change takes a new number; a build that a later change overtook stops.
    std::uint64_t _build = 0;
    std::string _shownCategory;
};

} // namespace monetization
