// Item texts ("soft#50, hard#1, skin_a"), parsed against the real catalogue and granted to a new profile.

#include "ContentCatalogue.h"
#include "FuzzTarget.h"
#include "base/IRandom.h"
#include "rules/items/ItemGrantError.h"
#include "rules/items/ItemParser.h"

#include <algorithm>

namespace {

/// The same draws for the same input, so that every fault replays.
class SteadyRandom final : public base::IRandom {
public:
    float NextFloat(float min, float max) override {
        // The draw falls on one of 1,001 steps from 0 to 1, both ends included: a remainder of 500
        // between 2 and 4 gives 3.
        return min + (max - min) * static_cast<float>(Next() % 1001) / 1000;
    }
    int NextInt(int min, int max) override {
        if (max <= min) {
            return min;
        }
        // Both ends can be drawn, so 1 to 6 has a span of 6. The subtraction is done in 64 bits
        // because the distance between two ints may not fit in an int.
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }

private:
    std::uint64_t Next() {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after few steps, so only the upper 31 are used.
        return _state >> 33;
    }
    std::uint64_t _state = 1;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::ContentCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& catalogue = fuzz::ContentCatalogue();
    const auto items = rules::ItemParser::Parse(fuzz::Text(data, size), &catalogue);
    if (std::any_of(items.begin(), items.end(), [](const auto& item) { return item == nullptr; })) {
        fuzz::Fault("the parser answered an empty item");
    }
    rules::Profile profile;
    // The parts of a new profile that the grant works on: an inventory, and both currencies at
    // zero.
    profile.inventory.emplace();
    profile.currencies.Add(static_cast<std::int32_t>(rules::CurrencyId::Soft), 0);
    profile.currencies.Add(static_cast<std::int32_t>(rules::CurrencyId::Hard), 0);
    // Made anew for each input, so the draws do not depend on the inputs that ran before.
    SteadyRandom random;
    try {
        rules::ItemParser::AddItems(items, profile, catalogue, random);
    } catch (const rules::ItemGrantError&) {
        return 0;
    }
    return 0;
}
