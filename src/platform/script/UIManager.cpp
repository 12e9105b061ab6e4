/*
 * Keeps one window per name. Create fills the map from the stage and attaches each window to the
 * engine; lookups, saving, loading and hiding then work on that map. Save and Load use the window
 * names as JSON keys, so a window finds its state again only under the same name.
 */
#include "platform/script/UIManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace script {

void UIManager::Create(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto window = _stage.CreateUI(name);
        if (!window) {
            throw std::runtime_error(fmt::format("the story has no window \"{}\"", name));
        }
        window->AttachTo(_engine);
        _windows.insert_or_assign(name, std::move(window));
    }
}

ManagedUI* UIManager::Find(std::string_view name) const {
    auto found = _windows.find(name);
    return found == _windows.end() ? nullptr : found->second.get();
}

ManagedUI& UIManager::Get(std::string_view name) const {
    if (ManagedUI* window = Find(name)) {
        return *window;
    }
    throw std::runtime_error(fmt::format("the story has no window \"{}\"", name));
}

nlohmann::json UIManager::Save() const {
    auto saved = nlohmann::json::object();
    for (const auto& [name, window] : _windows) {
        StateMap state;
        window->SerializeState(state);
        saved[name] = state.Json();
    }
    return saved;
}

base::Task<> UIManager::Load(nlohmann::json saved) {
    for (const auto& [name, window] : _windows) {
        // A save that is no object, or that lacks this name, still gives the window an empty
        // StateMap, so the load reaches each window.
        auto found = saved.is_object() ? saved.find(name) : saved.end();
        co_await window->DeserializeState(found != saved.end() ? StateMap(*found) : StateMap());
    }
}

void UIManager::Reset() {
    for (const auto& [name, window] : _windows) {
        window->Hide();
    }
}

} // namespace script
