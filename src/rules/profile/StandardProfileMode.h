#pragma once

#include "rules/profile/IProfileMode.h"

namespace rules {

/// The mode of the released game: a new profile stays as created.
class StandardProfileMode final : public IProfileMode {
public:
    base::Task<> Modify(Profile& profile, const MetaConfig& config) override;
};

} // namespace rules
