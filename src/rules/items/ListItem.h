#pragma once

#include "rules/items/Item.h"

namespace rules {

/// An item list of the catalogue, expanded at grant time into the items of its entries by the list's rule.
class ListItem final : public Item, public IUniqueItem {
public:
    using Item::Item;

    static bool Names(const std::string& id, const MetaConfig* config) {
        return config && config->itemLists.Contains(id);
    }

    /// Grants the list's entries; fails for an unknown list type and for a list that contains itself.
    void AddToProfile(GrantContext& context) const override;

    /// Owned when every entry that makes a unique item is owned.
    bool HasInProfile(const std::string& token, const Profile& profile, const MetaConfig& config) const override;

    std::shared_ptr<Item> Clone() const override { return std::make_shared<ListItem>(*this); }

private:
    void AddEntry(const ItemConfig& entry, GrantContext& context) const;
    void AddSimpleList(const ItemListConfig& list, GrantContext& context) const;
    void AddWeightedList(const ItemListConfig& list, GrantContext& context) const;
    void AddWeightedDrop(std::vector<ItemConfig> candidates, std::int32_t dropCount, GrantContext& context) const;
    void AddIndependentList(const ItemListConfig& list, GrantContext& context) const;
    void AddCosmeticList(const ItemListConfig& list, GrantContext& context) const;
    void AddCompensationItems(const ItemListConfig& list, std::int64_t multiplier, GrantContext& context) const;
};

} // namespace rules
