/*
 * Maps command names to factories, with every name passing through Key first, so "Goto" and "goto"
 * meet in one entry while "goTo" is another name.
 */
#include "platform/script/CommandRegistry.h"

#include <cctype>

namespace script {

std::string CommandRegistry::Key(std::string_view name) {
    std::string key(name);
    if (!key.empty()) {
        // tolower is undefined for negative values, hence the cast to unsigned char.
        key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
    }
    return key;
}

void CommandRegistry::Register(std::string_view name, Factory factory) {
    _factories.insert_or_assign(Key(name), std::move(factory));
}

bool CommandRegistry::Has(std::string_view name) const {
    return _factories.contains(Key(name));
}

std::unique_ptr<Command> CommandRegistry::Create(std::string_view name) const {
    auto found = _factories.find(Key(name));
    return found == _factories.end() ? nullptr : found->second();
}

} // namespace script
