/*
 * Formats an item as text and draws the amount of a list entry on a grid of steps that starts at
 * its minimum.
 */
#include "rules/items/Item.h"

#include "base/IRandom.h"
#include "rules/Saturating.h"

#include <cmath>
#include <fmt/format.h>

namespace rules {

std::string Item::ToString() const {
    return fmt::format("{}#{}", _id, _amount);
}

std::int64_t Item::RandomAmount(const ItemConfig& entry, base::IRandom& random) {
    // A zero step fixes the amount at min and uses no random draw.
    if (entry.step == 0) {
        return entry.min;
    }
    const auto min = static_cast<float>(entry.min);
    const float drawn = random.NextFloat(min, static_cast<float>(entry.max));
    // With min 10, max 20 and step 5, a draw of 17 gives 1.4 steps, rounded to 1, so 15.
    const float steps = std::nearbyint((drawn - min) / static_cast<float>(entry.step));
    const auto wholeSteps = Saturating::FromFloating<std::int64_t>(steps);
    return Saturating::Add(entry.min, Saturating::Multiply(entry.step, wholeSteps));
}

} // namespace rules
