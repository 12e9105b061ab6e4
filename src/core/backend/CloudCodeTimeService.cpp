/*
 * Asks the cloud function for the time, parses its text and turns the outcome into a TimeResult.
 * Standard exceptions and cancellation become failed results with a message, so a caller tests the
 * result instead of catching. The handlers run from the specific to the general, because the first
 * one that matches wins.
 */
#include "core/backend/CloudCodeTimeService.h"

#include "base/Log.h"
#include "core/backend/ServerTimeText.h"
#include "platform/backend/BackendError.h"

namespace core {
namespace {

// The call's outcome apart from the service, so that the service's lifetime does not matter once the call ran.
base::Task<TimeResult> Fetch(std::shared_ptr<backend::ICloudFunctions> functions, base::CancellationToken token) {
    try {
        const std::string answer = co_await functions->Call("GetTime");
        // The call takes no token, so a cancellation during it is noticed only here, and even a
        // good answer is then dropped.
        token.ThrowIfCancelled();
        if (const auto time = ServerTimeText::Parse(answer)) {
            co_return TimeResult::Success(*time);
        }
        co_return TimeResult::Failure("Failed to parse server time.");
    } catch (const backend::BackendError& error) {
        if (error.GetKind() == backend::BackendError::Kind::Authentication) {
            base::log::Error("Authentication Error: {}", error.what());
            co_return TimeResult::Failure(std::string("Authentication Error: ") + error.what());
        }
        base::log::Error("Unexpected Error: {}", error.what());
        co_return TimeResult::Failure(std::string("Unexpected Error: ") + error.what());
    } catch (const base::OperationCancelled&) {
        base::log::Warning("GetServerTimeAsync was canceled.");
        co_return TimeResult::Failure("Operation was canceled.");
    } catch (const std::exception& error) {
        base::log::Error("Unexpected Error: {}", error.what());
        co_return TimeResult::Failure(std::string("Unexpected Error: ") + error.what());
    }
}

} // namespace

base::Task<TimeResult> CloudCodeTimeService::GetServerTimeAsync(base::CancellationToken token) {
    // Passes a share of the functions object, not this service, so the running call keeps what it
    // needs alive itself.
    return Fetch(_functions, std::move(token));
}

} // namespace core
