#pragma once

#include "base/Task.h"
#include "rules/Messages.h"

#include <string_view>

namespace rules {

/// Builds the read-only catalogue from the catalogue file.
class IMetaConfigCreator {
public:
    virtual ~IMetaConfigCreator() = default;

    /// Loads "MetaConfig.json" and converts it; fails with the asset's or the conversion's error.
    virtual base::Task<MetaConfig> Create() = 0;

    /// Converts an already loaded text on the caller's turn.
    virtual base::Task<MetaConfig> Create(std::string text) = 0;

    virtual bool Validate(std::string_view text) const = 0;
};

} // namespace rules
