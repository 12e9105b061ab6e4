#pragma once

#include <cstdint>
#include <string>

namespace monetization {

/// The ad format.
enum class UnitAdType : std::int32_t { None = 0, Banner = 1, Interstitial = 2, RewardAd = 3 };

/// Whether the ad provider has finished its start-up.
struct InitializeAdProviderResponse {
    bool initialized = false;
};

/// How a load of an ad format ended.
struct LoadUnitAdResponse {
    enum class State : std::int32_t {
        None = 0,
        Success = 1,
        AlreadyLoading = 2,
        Failed = 3,
        AlreadyLoaded = 4,
        NotInitialized = 5,
    };

    explicit LoadUnitAdResponse(State result = State::None) : Result(result) {}

    LoadUnitAdResponse SetErrorMessage(std::string message) {
        ErrorMessage = std::move(message);
        return *this;
    }

    State Result;
    std::string ErrorMessage;
};

/// How a show of an ad ended. A rewarded ad counts as watched when the result is Success and it was not skipped.
struct ShowUnitAdResponse {
    enum class State : std::int32_t {
        None = 0,
        Success = 1,
        NotLoaded = 2,
        Failed = 3,
        AlreadyShowing = 4,
        NotInitialized = 5,
    };

    explicit ShowUnitAdResponse(State result = State::None) : Result(result) {}

    ShowUnitAdResponse SetErrorMessage(std::string message) {
        ErrorMessage = std::move(message);
        return *this;
    }
    ShowUnitAdResponse SetSkip(bool skipped) {
        Skipped = skipped;
        return *this;
    }
    bool Watched() const { return Result == State::Success && !Skipped; }

    /// "Result: Success; Error: ; Skipped: False"
    std::string ToString() const;

    State Result;
    std::string ErrorMessage;
    bool Skipped = false;
};

const char* ToString(LoadUnitAdResponse::State state);
const char* ToString(ShowUnitAdResponse::State state);

} // namespace monetization
