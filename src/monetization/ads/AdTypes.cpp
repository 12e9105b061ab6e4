/*
 * Turns the ad result states into their names, and a whole show result into one line of text.
 */
#include "monetization/ads/AdTypes.h"

#include <fmt/format.h>

namespace monetization {

const char* ToString(LoadUnitAdResponse::State state) {
    using S = LoadUnitAdResponse::State;
    switch (state) {
    case S::None:
        return "None";
    case S::Success:
        return "Success";
    case S::AlreadyLoading:
        return "AlreadyLoading";
    case S::Failed:
        return "Failed";
    case S::AlreadyLoaded:
        return "AlreadyLoaded";
    case S::NotInitialized:
        return "NotInitialized";
    }
    // Reached only by a value outside the enumerators, such as 9 cast to State. With no default
    // case, compilers can warn when a new state is left out of the switch.
    return "None";
}

const char* ToString(ShowUnitAdResponse::State state) {
    using S = ShowUnitAdResponse::State;
    switch (state) {
    case S::None:
        return "None";
    case S::Success:
        return "Success";
    case S::NotLoaded:
        return "NotLoaded";
    case S::Failed:
        return "Failed";
    case S::AlreadyShowing:
        return "AlreadyShowing";
    case S::NotInitialized:
        return "NotInitialized";
    }
    return "None";
}

std::string ShowUnitAdResponse::ToString() const {
    // The namespace is spelled out because the member ToString hides the free overloads inside
    // this function.
    return fmt::format("Result: {}; Error: {}; Skipped: {}", monetization::ToString(Result), ErrorMessage,
                       Skipped ? "True" : "False");
}

} // namespace monetization
