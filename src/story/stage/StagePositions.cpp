/*
 * Picks the characters' places from a table keyed by screen width over height in whole hundredths,
 * with a default row for other shapes.
 */
#include "story/stage/StagePositions.h"

#include <cfenv>
#include <cmath>

namespace story {

StagePositions StagePositions::ForScreen(int widthPixels, int heightPixels) {
    const double aspect =
        static_cast<double>(static_cast<float>(widthPixels)) / static_cast<double>(static_cast<float>(heightPixels));
    // nearbyint obeys the current rounding mode, so it is set, then restored: 1080 by 1920 gives
    // 56.25, so 56.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const auto hundredths = static_cast<long>(std::nearbyint(aspect * 100));
    std::fesetround(previous);
    switch (hundredths) {
    case 44:
    case 45:
    case 46:
    case 47:
        return {"44.5", "55.5", "58.5"};
    case 56:
        return {"41", "59", "62"};
    case 50:
        return {"43", "57", "60"};
    case 48:
    case 49:
        return {"43.5", "57", "60"};
    case 60:
        return {"40", "60", "63"};
    default:
        return {"47", "53", "56"};
    }
}

} // namespace story
