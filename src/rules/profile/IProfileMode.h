#pragma once

#include "base/Task.h"
#include "rules/Messages.h"

namespace rules {

/// Alters a newly created profile before its first save.
class IProfileMode {
public:
    virtual ~IProfileMode() = default;
    virtual base::Task<> Modify(Profile& profile, const MetaConfig& config) = 0;
};

} // namespace rules
