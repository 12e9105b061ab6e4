/*
 * Counts parts in the profile and turns a full set into one unit of the Hard currency.
 */
#include "rules/items/PartTicketItem.h"

#include "rules/Saturating.h"

namespace rules {

void PartTicketItem::AddToProfile(GrantContext& context) const {
    auto& profile = context.profile;
    const std::int32_t parts = Saturating::Add(profile.partTicketsAmount, 1);
    // With 9 parts stored, this one makes 10: the balance grows by 1 and the count restarts at 0.
    if (parts >= MaxAmount) {
        auto& tickets = profile.currencies.At(static_cast<std::int32_t>(CurrencyId::Hard));
        tickets = Saturating::Add<std::int64_t>(tickets, 1);
        profile.partTicketsAmount = 0;
    } else {
        profile.partTicketsAmount = parts;
    }
    context.added.push_back(Clone());
}

} // namespace rules
