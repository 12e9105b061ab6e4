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
    MainLoop::Main().Drain();
    // Taken before anything resumes, so waits started during this frame belong to the next one.
    auto nextFrame = std::move(_nextFrame);
    _nextFrame.clear();
    auto conditions = std::move(_conditions);
    _conditions.clear();

    _now += std::max(dt, Duration::zero());
    ++_frames;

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
    const auto end = _timers.upper_bound(_now);
    for (auto it = _timers.begin(); it != end; ++it) {
        due.push_back(std::move(it->second));
    }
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

FrameClock::Subscription FrameClock::OnFrame(std::function<void(Duration)> update) {
    auto alive = std::make_shared<bool>(true);
    _updates.push_back({std::move(update), alive});
    return Subscription(std::move(alive));
}

void FrameClock::AtEndOfFrame(std::function<void()> work) {
    _endOfFrame.push_back({std::move(work), nullptr});
}

void FrameClock::Reset() {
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
        count += item.waiter && item.waiter->pending;
    }
    return count;
}

void FrameClock::AddTimer(Duration deadline, std::shared_ptr<detail::Waiter> waiter) {
    _timers.emplace(deadline, std::move(waiter));
}

void FrameClock::AddNextFrame(std::shared_ptr<detail::Waiter> waiter) {
    _nextFrame.push_back(std::move(waiter));
}

void FrameClock::AddEndOfFrame(std::shared_ptr<detail::Waiter> waiter) {
    _endOfFrame.push_back({nullptr, std::move(waiter)});
}

void FrameClock::AddCondition(std::function<bool()> condition, std::shared_ptr<detail::Waiter> waiter) {
    _conditions.push_back({std::move(condition), std::move(waiter)});
}

} // namespace base
