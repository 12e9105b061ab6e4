#pragma once

#include "platform/script/Value.h"

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace script {

/// The custom variables that scripts, commands and screens share by name.
///
/// A name that begins with "G_" is global: it outlives a reset of the game state, and a loaded slot keeps the
/// value it has (a slot brings back only the globals that the engine does not hold, such as those of an earlier
/// run). Every other name is local to the game state.
class Variables {
public:
    static bool IsGlobal(std::string_view name);

    void Set(std::string_view name, Value value);
    /// Nothing for a variable that was never set.
    Value Get(std::string_view name) const;
    bool Has(std::string_view name) const;

    /// The value as text; "" when unset.
    std::string GetText(std::string_view name) const { return Get(name).ToText(); }
    /// False when unset or not a boolean.
    bool GetBool(std::string_view name) const { return Get(name).AsBool().value_or(false); }
    /// 0 when unset or not a whole number; clamped to the 32-bit range.
    std::int32_t GetInt(std::string_view name) const;

    /// Forgets every local variable.
    void ResetLocals() { _locals.clear(); }

    nlohmann::json SaveLocals() const;
    void LoadLocals(const nlohmann::json& saved);
    nlohmann::json SaveGlobals() const;
    /// Takes the saved globals whose names are not set.
    void AddMissingGlobals(const nlohmann::json& saved);

private:
    std::map<std::string, Value, std::less<>> _locals;
    std::map<std::string, Value, std::less<>> _globals;
};

/// A value as a saved state holds it, and back.
nlohmann::json ToJson(const Value& value);
Value ValueFromJson(const nlohmann::json& json);

} // namespace script
