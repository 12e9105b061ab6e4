/*
 * Keeps a list of the SceneContext objects that exist now: the constructor adds the object and the
 * destructor takes it out. Instance picks the scene holder from that list, and the singleton's
 * Container throws when there is none.
 */
#include "core/session/SceneContext.h"

#include "core/SceneContextSingleton.h"

#include <algorithm>
#include <stdexcept>

namespace core {

namespace {

std::vector<SceneContext*>& Holders() {
    static std::vector<SceneContext*> holders;
    return holders;
}

} // namespace

SceneContext* SceneContextSingleton::_instance = nullptr;

SceneContext::SceneContext(base::Container& container) : _container(container) {
    Holders().push_back(this);
}

SceneContext::~SceneContext() {
    std::erase(Holders(), this);
}

const std::vector<SceneContext*>& SceneContext::Loaded() {
    return Holders();
}

SceneContext* SceneContextSingleton::Instance() {
    const auto& loaded = SceneContext::Loaded();
    // The cached pointer is only compared, not followed, so a destroyed holder is noticed; the
    // oldest remaining one replaces it.
    if (_instance == nullptr || std::find(loaded.begin(), loaded.end(), _instance) == loaded.end()) {
        _instance = loaded.empty() ? nullptr : loaded.front();
    }
    return _instance;
}

base::Container& SceneContextSingleton::Container() {
    SceneContext* holder = Instance();
    if (holder == nullptr) {
        throw std::logic_error("no scene container is set");
    }
    return holder->Container();
}

} // namespace core
