#pragma once

#include "rules/items/Item.h"

#include <string_view>

namespace rules {

/// One part of a ticket; ten parts make one ticket.
class PartTicketItem final : public Item {
public:
    /// Any id holding this text, in this case, names a part-ticket.
    static constexpr std::string_view PartTicket = "PartTicket";
    static constexpr std::int32_t MaxAmount = 10;

    using Item::Item;

    static bool Names(std::string_view id) { return id.find(PartTicket) != std::string_view::npos; }

    /// Adds one part whatever the amount; completing ten parts adds one ticket.
    void AddToProfile(GrantContext& context) const override;
    std::shared_ptr<Item> Clone() const override { return std::make_shared<PartTicketItem>(*this); }
};

} // namespace rules
