/*
 * Stores bindings by type and turns a request into an instance. A request looks here first, then
 * in the parent, and otherwise throws. Makers call back into the container for their own
 * dependencies, so resolving is recursive, and the stack of types in progress exposes a cycle.
 */
#include "base/Container.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace base {

void Container::AddBinding(std::type_index type, Binding binding) {
    if (_bindings.contains(type)) {
        throw std::logic_error(fmt::format("{} is bound twice", binding.name));
    }
    _bindings.emplace(type, std::move(binding));
    _order.push_back(type);
}

bool Container::IsBound(std::type_index type) const {
    return _bindings.contains(type) || (_parent && _parent->IsBound(type));
}

void Container::Start() {
    for (const std::type_index& type : _order) {
        const Binding& binding = _bindings.at(type);
        if (binding.eager) {
            // One that an earlier service already needed exists by now and is not made again.
            ResolveType(type, binding.name);
        }
    }
}

std::shared_ptr<void> Container::ResolveType(std::type_index type, const std::string& name) {
    auto found = _bindings.find(type);
    if (found == _bindings.end()) {
        if (_parent) {
            // The parent runs its makers with itself, so its services do not see the child's
            // bindings.
            return _parent->ResolveType(type, name);
        }
        throw std::out_of_range(fmt::format("no binding for {}", name));
    }
    if (found->second.instance) {
        return found->second.instance;
    }
    // If A needs B and B needs A, the message ends in "A -> B -> A".
    if (std::find(_resolving.begin(), _resolving.end(), type) != _resolving.end()) {
        std::string chain;
        for (const std::type_index& step : _resolving) {
            chain += _bindings.at(step).name + " -> ";
        }
        throw std::logic_error(fmt::format("circular dependency: {}{}", chain, name));
    }
    _resolving.push_back(type);
    std::shared_ptr<void> made;
    try {
        // Copied: a binding made while it runs could rehash the map.
        Maker make = found->second.make;
        made = make(*this);
    } catch (...) {
        // Without this, a retry after a failed maker would be reported as a cycle.
        _resolving.pop_back();
        throw;
    }
    _resolving.pop_back();
    // Looked up afresh, since a binding added by the maker may have invalidated the iterator.
    Binding& binding = _bindings.at(type);
    if (binding.lifetime == Lifetime::Single) {
        binding.instance = made;
    }
    return made;
}

} // namespace base
