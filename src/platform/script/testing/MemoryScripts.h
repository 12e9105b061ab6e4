#pragma once

#include "platform/script/IScriptSource.h"

#include <map>
#include <string>

namespace script::testing {

/// Scripts held in memory by name and locale.
class MemoryScripts final : public IScriptSource {
public:
    /// An empty locale is the source language.
    void Add(std::string name, std::string text, std::string locale = {}) {
        _texts.insert_or_assign({std::move(name), std::move(locale)}, std::move(text));
    }
    std::optional<std::string> Find(std::string_view name, std::string_view locale) override {
        auto found = _texts.find({std::string(name), std::string(locale)});
        return found == _texts.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> _texts;
};

} // namespace script::testing
