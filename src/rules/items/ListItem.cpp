/*
 * Grants an item list by expanding its entries into items under one of four rules, and tells
 * whether a list is already owned. AddToProfile looks up the list, marks it open and hands it to
 * the method for its type. Entries become items through ItemParser, and an entry that is itself a
 * list comes back into AddToProfile with the same context. The ownership check walks nested lists
 * in a similar way but changes nothing in the profile. Both record the lists they are inside, so a
 * cycle ends in ItemGrantError instead of endless recursion.
 */
#include "rules/items/ListItem.h"

#include "base/IRandom.h"
#include "base/Log.h"
#include "rules/Saturating.h"
#include "rules/items/ItemGrantError.h"
#include "rules/items/ItemParser.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace rules {
namespace {

using ListType = ItemListConfig::ItemListType;

// Marks a list as being expanded for as long as the guard lives; meeting it again means it contains itself.
class OpenListGuard {
public:
    // Throws before adding the id, and a constructor that throws runs no destructor, so the
    // entries of the outer guards stay matched. If a holds b and b holds a, the second a throws;
    // the same list twice side by side is accepted, as the first guard is gone by then.
    OpenListGuard(std::vector<std::string>& openLists, const std::string& id) : _openLists(openLists) {
        if (std::find(openLists.begin(), openLists.end(), id) != openLists.end()) {
            throw ItemGrantError(fmt::format("Item list {} contains itself", id));
        }
        _openLists.push_back(id);
    }
    ~OpenListGuard() { _openLists.pop_back(); }
    OpenListGuard(const OpenListGuard&) = delete;
    OpenListGuard& operator=(const OpenListGuard&) = delete;

private:
    std::vector<std::string>& _openLists;
};

bool OwnsList(const std::string& id, const Profile& profile, const MetaConfig& config,
              std::vector<std::string>& openLists);

bool OwnsUniqueItem(const Item& item, const Profile& profile, const MetaConfig& config,
                    std::vector<std::string>& openLists) {
    // Tested first because a ListItem is also an IUniqueItem, whose HasInProfile starts with an
    // empty openLists and would lose track of the lists already entered.
    if (dynamic_cast<const ListItem*>(&item)) {
        return OwnsList(item.Id(), profile, config, openLists);
    }
    const auto* unique = dynamic_cast<const IUniqueItem*>(&item);
    return unique && unique->HasInProfile(item.Id(), profile, config);
}

bool OwnsList(const std::string& id, const Profile& profile, const MetaConfig& config,
              std::vector<std::string>& openLists) {
    const auto* list = config.itemLists.TryGet(id);
    if (!list) {
        return false;
    }
    OpenListGuard guard(openLists, id);
    for (const auto& entry : list->items) {
        const auto item = ItemParser::TryParseToken(entry.id, &config, 1);
        // Entries that make no unique item, such as currencies, do not count, so a list holding
        // nothing else answers true.
        if (!item || !dynamic_cast<const IUniqueItem*>(item.get())) {
            continue;
        }
        if (!OwnsUniqueItem(*item, profile, config, openLists)) {
            return false;
        }
    }
    return true;
}

} // namespace

void ListItem::AddToProfile(GrantContext& context) const {
    const auto& list = context.config.itemLists.At(Id());
    OpenListGuard guard(context.openLists, Id());
    switch (list.type) {
    case ListType::Simple:
        AddSimpleList(list, context);
        return;
    case ListType::Weighted:
        AddWeightedList(list, context);
        return;
    case ListType::Independent:
        AddIndependentList(list, context);
        return;
    case ListType::Cosmetic:
        AddCosmeticList(list, context);
        return;
    }
    throw std::out_of_range(fmt::format("Unknown ItemListType value: {}", static_cast<std::int32_t>(list.type)));
}

bool ListItem::HasInProfile(const std::string& token, const Profile& profile, const MetaConfig& config) const {
    std::vector<std::string> openLists;
    return OwnsList(token, profile, config, openLists);
}

void ListItem::AddEntry(const ItemConfig& entry, GrantContext& context) const {
    // The amount of this item scales what the entry gives: 15 drawn in a list granted with amount
    // 2 becomes 30. It does not change how many entries are picked.
    const std::int64_t drawn = RandomAmount(entry, context.random);
    if (const auto item = ItemParser::TryParseToken(entry.id, &context.config, Saturating::Multiply(drawn, Amount()))) {
        item->AddToProfile(context);
    }
}

void ListItem::AddSimpleList(const ItemListConfig& list, GrantContext& context) const {
    for (const auto& entry : list.items) {
        AddEntry(entry, context);
    }
}

void ListItem::AddWeightedList(const ItemListConfig& list, GrantContext& context) const {
    AddWeightedDrop(list.items, list.dropCount, context); // draws from a copy: the catalogue's list stays whole
}

void ListItem::AddWeightedDrop(std::vector<ItemConfig> candidates, std::int32_t dropCount,
                               GrantContext& context) const {
    for (std::int32_t pick = 0; pick < dropCount && !candidates.empty(); ++pick) {
        double total = 0;
        for (const auto& candidate : candidates) {
            total += candidate.parameter;
        }
        // Weights 1 and 3 total 4; a draw of 2.5 leaves 1.5 after the first and -1.5 after the
        // second, so the second is picked. The total is summed anew for each pick because picked
        // entries leave the pool.
        double remainder = context.random.NextFloat(0.0f, static_cast<float>(total));
        auto picked = candidates.end();
        for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
            remainder -= candidate->parameter;
            if (remainder <= 0) {
                picked = candidate;
                break;
            }
        }
        if (picked == candidates.end()) {
            continue;
        }
        // Copied because erase invalidates the iterator and AddEntry still needs the entry.
        const ItemConfig entry = *picked;
        candidates.erase(picked);
        AddEntry(entry, context);
    }
}

void ListItem::AddIndependentList(const ItemListConfig& list, GrantContext& context) const {
    for (const auto& entry : list.items) {
        const float chance = context.random.NextFloat(0.0f, 1.0f);
        // Each entry has its own draw, so none, some or all may be granted; a parameter of 0.25
        // passes for draws up to 0.25.
        if (entry.parameter >= chance) {
            AddEntry(entry, context);
        }
    }
}

void ListItem::AddCosmeticList(const ItemListConfig& list, GrantContext& context) const {
    std::vector<ItemConfig> candidates;
    for (const auto& entry : list.items) {
        const auto item = ItemParser::TryParseToken(entry.id, &context.config, 1);
        if (!item) {
            base::log::Error("Failed to parse item with Id: {} of ItemList {}", entry.id, list.id);
            continue;
        }
        const bool unique = dynamic_cast<const IUniqueItem*>(item.get()) != nullptr;
        // Uses the open lists of the running grant, so an entry leading back to a list now being
        // expanded is caught here.
        if (unique && OwnsUniqueItem(*item, context.profile, context.config, context.openLists)) {
            const auto* subList = context.config.itemLists.TryGet(entry.id);
            if (subList && subList->type == ListType::Cosmetic) {
                // An owned nested cosmetic list pays its compensation at once, scaled by the outer
                // amount, even when other candidates remain to be drawn.
                AddCompensationItems(*subList, Amount(), context);
            }
            continue;
        }
        candidates.push_back(entry);
    }
    // Empty when each entry was owned or could not be parsed, or when the list has no entries;
    // compensation then replaces the drop.
    if (candidates.empty()) {
        AddCompensationItems(list, Amount(), context);
        return;
    }
    AddWeightedDrop(std::move(candidates), list.dropCount, context);
}

void ListItem::AddCompensationItems(const ItemListConfig& list, std::int64_t multiplier, GrantContext& context) const {
    for (const auto& entry : list.compensationItems) {
        const std::int64_t drawn = RandomAmount(entry, context.random);
        if (const auto item =
                ItemParser::TryParseToken(entry.id, &context.config, Saturating::Multiply(drawn, multiplier))) {
            item->AddToProfile(context);
        }
    }
}

} // namespace rules
