#pragma once

#include "rules/profile/IProfileMode.h"

namespace rules {

/// A mode for content work: a new profile gets every episode and every skin.
class CreativeProfileMode final : public IProfileMode {
public:
    base::Task<> Modify(Profile& profile, const MetaConfig& config) override;
};

} // namespace rules
