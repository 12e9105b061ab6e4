/*
 * Stores variables in two maps and picks the map from the name's prefix on each access, so callers
 * need not say which one they mean. Saving writes a map as a JSON object through ToJson, and
 * loading reads values back through ValueFromJson. Loading locals replaces their whole map, while
 * loading globals only fills gaps.
 */
#include "platform/script/Variables.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace script {

bool Variables::IsGlobal(std::string_view name) {
    return name.starts_with("G_");
}

void Variables::Set(std::string_view name, Value value) {
    auto& map = IsGlobal(name) ? _globals : _locals;
    map.insert_or_assign(std::string(name), std::move(value));
}

Value Variables::Get(std::string_view name) const {
    const auto& map = IsGlobal(name) ? _globals : _locals;
    auto found = map.find(name);
    return found == map.end() ? Value() : found->second;
}

bool Variables::Has(std::string_view name) const {
    const auto& map = IsGlobal(name) ? _globals : _locals;
    return map.find(name) != map.end();
}

std::int32_t Variables::GetInt(std::string_view name) const {
    auto value = Get(name).AsInteger();
    if (!value) {
        return 0;
    }
    // The clamp runs in 64 bits before the cast, so 3000000000 gives 2147483647 instead of
    // wrapping to a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(*value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

nlohmann::json ToJson(const Value& value) {
    if (value.IsBool()) {
        return value.Bool();
    }
    if (value.IsInteger()) {
        return value.Integer();
    }
    if (value.IsDecimal()) {
        return value.Decimal();
    }
    if (value.IsText()) {
        return value.Text();
    }
    return nullptr;
}

Value ValueFromJson(const nlohmann::json& json) {
    if (json.is_boolean()) {
        return Value(json.get<bool>());
    }
    // Whole numbers must be tested before is_number, which accepts them too; otherwise 12 would
    // come back as a decimal and no longer equal the integer that was saved.
    if (json.is_number_integer()) {
        return Value(json.get<std::int64_t>());
    }
    if (json.is_number()) {
        return Value(json.get<double>());
    }
    if (json.is_string()) {
        return Value(json.get<std::string>());
    }
    // Null, arrays and objects become the empty value.
    return Value();
}

namespace {

nlohmann::json Save(const std::map<std::string, Value, std::less<>>& map) {
    nlohmann::json saved = nlohmann::json::object();
    for (const auto& [name, value] : map) {
        saved[name] = ToJson(value);
    }
    return saved;
}

void Load(std::map<std::string, Value, std::less<>>& map, const nlohmann::json& saved) {
    // Cleared before the check, so a save that is no object leaves the map empty.
    map.clear();
    if (!saved.is_object()) {
        return;
    }
    for (const auto& [name, value] : saved.items()) {
        // A global name is dropped here, because Get would look for it in the other map.
        if (!Variables::IsGlobal(name)) {
            map.insert_or_assign(name, ValueFromJson(value));
        }
    }
}

} // namespace

nlohmann::json Variables::SaveLocals() const {
    return Save(_locals);
}
void Variables::LoadLocals(const nlohmann::json& saved) {
    Load(_locals, saved);
}
nlohmann::json Variables::SaveGlobals() const {
    return Save(_globals);
}
void Variables::AddMissingGlobals(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        return;
    }
    for (const auto& [name, value] : saved.items()) {
        if (IsGlobal(name) && !_globals.contains(name)) {
            _globals.emplace(name, ValueFromJson(value));
        }
    }
}

} // namespace script
