/*
 * Builds a clickable tab for each category worth showing and keeps the tabs in the order of the
 * config map, so that other code can select one by id. Selecting runs the tab's own click handler,
 * so the same event goes out as after a tap. Init appends to the list, and Clear empties the list
 * without destroying the tab items.
 */
#include "monetization/shop/ShopCategoriesView.h"

#include "monetization/shop/ShopCategoryView.h"
#include "platform/scene/Scene.h"

namespace monetization {

void ShopCategoriesView::Init(const protomodel::config::MetaConfig& config, ShopDispatcher& dispatcher) {
    for (const auto& [id, category] : config.shopCategories) {
        if (category.hidden || !CheckCategoryForItems(id, config.shopItems)) {
            continue;
        }
        QQuickItem* made = OwnerScene()->Instantiate(*_tabTemplate, _tabContainer);
        auto* tab = scene::FindComponent<ShopCategoryView>(made);
        // The new item is not in _tabs yet, so it is destroyed before the throw; otherwise it
        // would stay in the container.
        if (tab == nullptr) {
            OwnerScene()->Destroy(made);
            throw scene::TemplateError("The shop's tab template has no ShopCategoryView");
        }
        tab->Init(category, dispatcher);
        _tabs.push_back(tab);
    }
}

void ShopCategoriesView::SelectCategory(const std::string& categoryId) {
    if (categoryId.empty() && !_tabs.empty()) {
        _tabs.front()->OnClick();
    }
    for (auto* tab : _tabs) {
        if (tab->Id() == categoryId) {
            tab->OnClick();
            return;
        }
    }
}

bool ShopCategoriesView::CheckCategoryForItems(
    const std::string& categoryId, const protomodel::Map<std::string, protomodel::shop::ShopItemConfig>& items) {
    for (const auto& [id, item] : items) {
        if (item.categoryId == categoryId && !item.hidden) {
            return true;
        }
    }
    return false;
}

// Follows the map's order, not the priority; nullopt means that no item is visible.
std::optional<std::string> ShopCategoriesView::CheckFirstActiveCategory(
    const protomodel::Map<std::string, protomodel::shop::ShopItemConfig>& items) {
    for (const auto& [id, item] : items) {
        if (!item.hidden) {
            return item.categoryId;
        }
    }
    return std::nullopt;
}

} // namespace monetization
