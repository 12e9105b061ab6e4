#pragma once

#include "rules/Messages.h"

namespace rules {

/// Brings a stored profile up to date with the catalogue before the rules use it.
class IProfileMigration {
public:
    virtual ~IProfileMigration() = default;
    /// Answers whether anything changed.
    virtual bool Migrate(Profile& profile, const MetaConfig& config) = 0;
};

} // namespace rules
