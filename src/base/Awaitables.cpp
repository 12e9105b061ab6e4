/*
 * Races a task without a result against the frame clock: whichever fills the shared cell first
 * decides the answer.
 */
#include "base/Awaitables.h"

#include "base/Log.h"

namespace base {

namespace detail {

void ReportLateFailure(std::exception_ptr error, const char* what) noexcept {
    try {
        // Rethrowing is the way to learn the type behind an exception_ptr. A late cancellation is
        // dropped without a log line.
        std::rethrow_exception(std::move(error));
    } catch (const OperationCancelled&) {
    } catch (const std::exception& failure) {
        log::Error("A task failed {}: {}", what, failure.what());
    } catch (...) {
        log::Error("A task failed {} with an unknown error", what);
    }
}

Task<> RelayInTime(Task<> task, std::shared_ptr<Completion<bool>> cell) {
    try {
        co_await std::move(task);
        cell->TrySetValue(true);
    } catch (...) {
        if (!cell->TrySetException(std::current_exception())) {
            ReportLateFailure(std::current_exception(), "after its time-out");
        }
    }
}

} // namespace detail

Task<bool> WithTimeout(Task<> task, FrameClock::Duration duration) {
    auto cell = std::make_shared<detail::Completion<bool>>();
    Forget(detail::RelayInTime(std::move(task), cell));
    // For a task of 3 s and a duration of 1 s, the timer stores false first and the later true
    // changes nothing.
    co_return co_await detail::AwaitInTime<bool>(std::move(cell), duration);
}

} // namespace base
