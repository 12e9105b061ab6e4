#pragma once

#include "model/proto/config/config.pm.h"
#include "monetization/shop/ShopEvents.h"
#include "platform/scene/Component.h"

#include <QQmlComponent>
#include <optional>
#include <vector>

namespace monetization {

class ShopCategoryView;

/// The shop window's row of category tabs: one tab per visible category that has a visible item.
class ShopCategoriesView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* tabTemplate MEMBER _tabTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* tabContainer MEMBER _tabContainer REQUIRED)

public:
    using Component::Component;

    void Init(const protomodel::config::MetaConfig& config, ShopDispatcher& dispatcher);
    /// Clicks the tab of the category; an empty id clicks the first tab. An id without a tab clicks nothing.
    void SelectCategory(const std::string& categoryId);
    void Clear() { _tabs.clear(); }

    /// Whether the category has an item that is not hidden.
    static bool CheckCategoryForItems(const std::string& categoryId,
                                      const protomodel::Map<std::string, protomodel::shop::ShopItemConfig>& items);
    /// The category of the first item that is not hidden.
    static std::optional<std::string>
    CheckFirstActiveCategory(const protomodel::Map<std::string, protomodel::shop::ShopItemConfig>& items);

    const std::vector<ShopCategoryView*>& Tabs() const { return _tabs; }

private:
    QQmlComponent* _tabTemplate = nullptr;
    QQuickItem* _tabContainer = nullptr;
    std::vector<ShopCategoryView*> _tabs;
};

} // namespace monetization
