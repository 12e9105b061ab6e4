#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace script {

/// The saved state of one object of the game state, as records under keys ("ManagedUI", a window's own record).
class StateMap {
public:
    StateMap() = default;
    explicit StateMap(nlohmann::json json) : _json(json.is_object() ? std::move(json) : nlohmann::json::object()) {}

    void Set(std::string_view key, nlohmann::json record) { _json[std::string(key)] = std::move(record); }
    /// None when the map holds no record under the key.
    const nlohmann::json* Find(std::string_view key) const {
        auto found = _json.find(std::string(key));
        return found == _json.end() ? nullptr : &*found;
    }
    const nlohmann::json& Json() const { return _json; }

private:
    nlohmann::json _json = nlohmann::json::object();
};

} // namespace script
