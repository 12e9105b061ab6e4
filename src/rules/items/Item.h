#pragma once

#include "base/IRandom.h"
#include "rules/Messages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rules {

class Item;

/// Items as the rules hand them out: shared, never changed after they are made.
using ItemList = std::vector<std::shared_ptr<const Item>>;

/// What one grant works on: the profile it changes, the catalogue, what it reports and the lists it is inside.
struct GrantContext {
    Profile& profile;
    const MetaConfig& config;
    ItemList& added;
    base::IRandom& random;
    /// Item lists being expanded right now, outermost first; a list met again here contains itself.
    std::vector<std::string> openLists = {};
};

/// One grantable thing named in an item text: a currency, an item list, a part-ticket or a skin.
class Item {
public:
    Item(std::string id, std::int64_t amount) : _id(std::move(id)), _amount(amount) {}
    virtual ~Item() = default;

    /// The id as written in the item text.
    const std::string& Id() const { return _id; }
    std::int64_t Amount() const { return _amount; }

    /// "id#amount", as in soft#5.
    std::string ToString() const;

    /// Applies the item to the profile in memory and appends to the context what it granted.
    virtual void AddToProfile(GrantContext& context) const = 0;

    virtual std::shared_ptr<Item> Clone() const = 0;

    /// An amount for an item-list entry: min plus a whole number of steps, drawn between min and max.
    static std::int64_t RandomAmount(const ItemConfig& entry, base::IRandom& random);

private:
    std::string _id;
    std::int64_t _amount;
};

/// An item that the player owns at most once.
class IUniqueItem {
public:
    virtual ~IUniqueItem() = default;
    virtual bool HasInProfile(const std::string& token, const Profile& profile, const MetaConfig& config) const = 0;
};

} // namespace rules
