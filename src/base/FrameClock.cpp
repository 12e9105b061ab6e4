/*
 * Runs each frame by taking the work that is due out of the member lists before resuming it, so
 * that what the resumed code schedules lands in a list that is not being walked. A wait is a
 * shared waiter whose pending flag tells whether it still counts; spent ones stay listed until a
 * run or Reset drops them. Between frames, UntilNextWork tells how long the clock may idle, Sleep
 * starts the idling, and work added meanwhile calls the hook set by SetOnWork. Advance ends the
 * sleep before anything else.
 */
#include "base/FrameClock.h"

#include "base/Log.h"
#include "base/MainLoop.h"
#include "base/detail/Waiter.h"

#include <algorithm>

namespace base {

FrameClock& FrameClock::Main() {
    static FrameClock clock;
    return clock;
}

void FrameClock::Advance(Duration dt) {
    // With the sleep ended first, work that the drain below adds to the clock does not call the
    // on-work hook.
    Wake();
    MainLoop::Main().Drain();
    // Taken before anything resumes, so waits started during this frame belong to the next one.
    auto nextFrame = std::move(_nextFrame);
    // A moved-from vector has no promised content, so it is cleared before new waits go in.
    _nextFrame.clear();
    auto conditions = std::move(_conditions);
    _conditions.clear();

    _now += std::max(dt, Duration::zero());
    ++_frames;

    // Time has already moved, so a delay ending within this frame is due now: at 100 ms, a dt of
    // 16 ms runs a deadline of 116 ms.
    RunTimers();
    for (auto& waiter : nextFrame) {
        waiter->Resume();
    }
    RunConditions(std::move(conditions));
    RunUpdates(dt);
    RunEndOfFrame();
    MainLoop::Main().Drain();
}

void FrameClock::RunTimers() {
    std::vector<std::shared_ptr<detail::Waiter>> due;
    // The first deadline later than now, so one exactly on time is due: at 32 ms, deadlines 16 and
    // 32 run and 33 stays.
    const auto end = _timers.upper_bound(_now);
    for (auto it = _timers.begin(); it != end; ++it) {
        due.push_back(std::move(it->second));
    }
    // Erased before any resume, because the loop above left null waiters in these entries and
    // resumed code may add timers or count the pending ones.
    _timers.erase(_timers.begin(), end);
    for (auto& waiter : due) {
        waiter->Resume();
    }
}

void FrameClock::RunConditions(std::vector<Condition> conditions) {
    std::vector<Condition> waiting;
    for (auto& entry : conditions) {
        // A spent waiter's condition may refer to a dead object, so it is never called again.
        if (!entry.waiter->pending) {
            continue;
        }
        bool met = false;
        try {
            met = entry.condition();
        } catch (...) {
            // The exception goes to the waiter and ends the wait as if the condition held, so the
            // other conditions still run.
            entry.waiter->error = std::current_exception();
            met = true;
        }
        if (met) {
            entry.waiter->Resume();
        } else {
            waiting.push_back(std::move(entry));
        }
    }
    // Conditions added while these ran come after the ones still waiting.
    std::move(_conditions.begin(), _conditions.end(), std::back_inserter(waiting));
    _conditions = std::move(waiting);
}

void FrameClock::RunUpdates(Duration dt) {
    // Updates added during the loop lie past this count. Ending a subscription only clears its
    // flag, so the indexes stay valid until the erase after the loop.
    const std::size_t count = _updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!*_updates[i].alive) {
            continue;
        }
        // Copied: the update may add subscriptions and so move the list.
        auto update = _updates[i].update;
        try {
            update(dt);
        } catch (const std::exception& error) {
            log::Error("A per-frame update failed: {}", error.what());
        }
    }
    std::erase_if(_updates, [](const Update& entry) { return !*entry.alive; });
}

void FrameClock::RunEndOfFrame() {
    // Work that an item schedules for the end of the frame goes into the emptied list and runs in
    // the next frame's phase.
    auto items = std::move(_endOfFrame);
    _endOfFrame.clear();
    for (auto& item : items) {
        if (item.waiter) {
            item.waiter->Resume();
            continue;
        }
        try {
            item.work();
        } catch (const std::exception& error) {
            log::Error("End-of-frame work failed: {}", error.what());
        }
    }
}

FrameClock::Subscription FrameClock::OnFrame(std::function<void(Duration)> update, std::function<bool()> busy) {
    WorkArrives();
    // The list entry and the returned subscription share this flag; once it is cleared, the entry
    // is skipped and then erased by RunUpdates.
    auto alive = std::make_shared<bool>(true);
    _updates.push_back({std::move(update), alive, std::move(busy)});
    return Subscription(std::move(alive));
}

void FrameClock::AtEndOfFrame(std::function<void()> work) {
    WorkArrives();
    _endOfFrame.push_back({std::move(work), nullptr});
}

// Spent waiters go, while pending ones, plain end-of-frame work and updates stay. Time slept so
// far is dropped, not added.
void FrameClock::Reset() {
    _slept = nullptr;
    _now = Duration::zero();
    _frames = 0;
    std::erase_if(_timers, [](const auto& entry) { return !entry.second->pending; });
    std::erase_if(_nextFrame, [](const auto& waiter) { return !waiter->pending; });
    std::erase_if(_conditions, [](const Condition& entry) { return !entry.waiter->pending; });
    std::erase_if(_endOfFrame, [](const EndOfFrameItem& item) { return item.waiter && !item.waiter->pending; });
}

std::size_t FrameClock::PendingWaits() const {
    std::size_t count = 0;
    for (const auto& [deadline, waiter] : _timers) {
        count += waiter->pending;
    }
    for (const auto& waiter : _nextFrame) {
        count += waiter->pending;
    }
    for (const auto& entry : _conditions) {
        count += entry.waiter->pending;
    }
    for (const auto& item : _endOfFrame) {
        // Plain work has no waiter and is not counted.
        count += item.waiter && item.waiter->pending;
    }
    return count;
}

// Conditions polled on wake and updates that are not busy do not ask for a frame. The timers are
// sorted, so the first pending one is the earliest: a deadline of 50 ms seen at 30 ms gives 20 ms,
// and an overdue one gives zero.
std::optional<FrameClock::Duration> FrameClock::UntilNextWork() const {
    const auto waiting = [](const auto& waiter) { return waiter && waiter->pending; };
    const bool nextFrame =
        std::any_of(_nextFrame.begin(), _nextFrame.end(), waiting) ||
        std::any_of(
            _conditions.begin(), _conditions.end(),
            [&](const Condition& entry) { return entry.polling == Polling::EveryFrame && waiting(entry.waiter); }) ||
        std::any_of(_endOfFrame.begin(), _endOfFrame.end(),
                    [&](const EndOfFrameItem& item) { return !item.waiter || waiting(item.waiter); }) ||
        std::any_of(_updates.begin(), _updates.end(),
                    [](const Update& entry) { return *entry.alive && (!entry.busy || entry.busy()); });
    if (nextFrame) {
        return Duration::zero();
    }
    for (const auto& [deadline, waiter] : _timers) {
        if (waiter->pending) {
            return std::max(deadline - Now(), Duration::zero());
        }
    }
    return std::nullopt;
}

void FrameClock::Sleep(std::function<Duration()> slept) {
    // Adds the time of an earlier sleep before its function is replaced.
    Wake();
    _slept = std::move(slept);
}

void FrameClock::Wake() {
    if (_slept) {
        _now += std::max(_slept(), Duration::zero());
        _slept = nullptr;
    }
}

void FrameClock::SetOnWork(std::function<void()> onWork) {
    _onWork = std::move(onWork);
}

void FrameClock::RequestFrame() {
    WorkArrives();
}

// Calls the hook but does not end the sleep, so several additions before the next Wake call it
// several times.
void FrameClock::WorkArrives() {
    if (_slept && _onWork) {
        _onWork();
    }
}

void FrameClock::AddTimer(Duration deadline, std::shared_ptr<detail::Waiter> waiter) {
    WorkArrives();
    // Equal deadlines may share the map, and they resume in the order they were added.
    _timers.emplace(deadline, std::move(waiter));
}

void FrameClock::AddNextFrame(std::shared_ptr<detail::Waiter> waiter) {
    WorkArrives();
    _nextFrame.push_back(std::move(waiter));
}

void FrameClock::AddEndOfFrame(std::shared_ptr<detail::Waiter> waiter) {
    WorkArrives();
    _endOfFrame.push_back({nullptr, std::move(waiter)});
}

void FrameClock::AddCondition(std::function<bool()> condition, std::shared_ptr<detail::Waiter> waiter,
                              Polling polling) {
    if (polling == Polling::EveryFrame) {
        WorkArrives();
    }
    _conditions.push_back({std::move(condition), std::move(waiter), polling});
}

} // namespace base
