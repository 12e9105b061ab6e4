/*
 * Owns every event object it makes until the pool is destroyed, while plain pointers move between
 * the free stack of their type and the shared _busy list. Get and Free do this under one lock.
 */
#include "base/Pool.h"

#include <algorithm>

namespace base::detail {

PoolCore::PoolCore(std::string name, const std::vector<EventInfo>& infos) : _name(std::move(name)) {
    for (const EventInfo& info : infos) {
        // The first info for a type wins; a repeat with a larger count adds no objects.
        if (_ready.contains(info.type)) {
            continue;
        }
        _ready.emplace(info.type, CreateStack(info));
    }
}

PoolCore::Stack PoolCore::CreateStack(const EventInfo& info) {
    Stack stack{info.create, {}};
    for (int i = 0; i < info.prewarmCount; ++i) {
        stack.free.push_back(Create(stack));
    }
    return stack;
}

PoolCore::~PoolCore() = default;

IDispatchableEvent* PoolCore::Create(Stack& stack) {
    _owned.emplace_back(stack.create());
    return _owned.back().get();
}

IDispatchableEvent* PoolCore::Get(std::type_index type) {
    std::lock_guard guard(_lock);
    auto found = _ready.find(type);
    if (found == _ready.end()) {
        return nullptr;
    }
    Stack& stack = found->second;
    IDispatchableEvent* event = nullptr;
    if (stack.free.empty()) {
        event = Create(stack);
    } else {
        event = stack.free.back();
        stack.free.pop_back();
    }
    _busy.push_back(event);
    return event;
}

void PoolCore::Free(std::type_index type, IDispatchableEvent* event) {
    std::lock_guard guard(_lock);
    // An object freed twice is no longer in _busy, so it cannot land on the stack twice.
    auto busy = std::find(_busy.begin(), _busy.end(), event);
    auto found = _ready.find(type);
    if (busy == _busy.end() || found == _ready.end()) {
        return;
    }
    // Runs with the lock held, so a Reset must not call back into this pool.
    event->Reset();
    _busy.erase(busy);
    found->second.free.push_back(event);
}

} // namespace base::detail
