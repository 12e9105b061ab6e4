#pragma once

#include "rules/items/Item.h"

namespace rules {

/// A skin of the catalogue, owned by its character once granted.
class UnitSkinItem final : public Item, public IUniqueItem {
public:
    using Item::Item;

    static bool Names(const std::string& id, const MetaConfig* config) { return config && config->skins.Contains(id); }

    void AddToProfile(GrantContext& context) const override;
    bool HasInProfile(const std::string& token, const Profile& profile, const MetaConfig& config) const override;
    std::shared_ptr<Item> Clone() const override { return std::make_shared<UnitSkinItem>(*this); }
};

} // namespace rules
