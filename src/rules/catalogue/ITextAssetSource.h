#pragma once

#include "base/Task.h"

#include <string>

namespace rules {

/// Text assets by address, as the asset system provides them; a load that fails fails its task.
class ITextAssetSource {
public:
    virtual ~ITextAssetSource() = default;
    virtual base::Task<std::string> LoadTextAsync(std::string address) = 0;
};

} // namespace rules
