#pragma once

#include <string>

namespace story {

/// Where characters stand on a screen of a given shape, in percent of the stage width.
struct StagePositions {
    std::string left;    ///< "RelativeOffsetLeft": the heroine
    std::string right;   ///< "RelativeOffsetRight": everyone else
    std::string melanie; ///< "MelanieOffset"

    /// Chosen by the width over the height, rounded to two places with halves going to the even neighbour.
    static StagePositions ForScreen(int widthPixels, int heightPixels);
    friend bool operator==(const StagePositions&, const StagePositions&) = default;
};

} // namespace story
