#pragma once

#include "platform/script/Command.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace script {

/// The commands that scripts can run, by name; a name matches whatever the case of its first letter.
class CommandRegistry {
public:
    using Factory = std::function<std::unique_ptr<Command>()>;

    /// A later registration under the same name replaces the earlier one.
    void Register(std::string_view name, Factory factory);
    template <typename T> void Register(std::string_view name) {
        Register(name, [] { return std::make_unique<T>(); });
    }

    bool Has(std::string_view name) const;
    /// A new command object; none for an unknown name.
    std::unique_ptr<Command> Create(std::string_view name) const;

    /// The key a name is filed under: its first letter in lower case.
    static std::string Key(std::string_view name);

private:
    std::unordered_map<std::string, Factory> _factories;
};

} // namespace script
