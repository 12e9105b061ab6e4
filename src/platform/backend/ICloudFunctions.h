#pragma once

#include "base/Task.h"

#include <string>

namespace backend {

/// Functions that run on the backend, called by name and answering text.
class ICloudFunctions {
public:
    virtual ~ICloudFunctions() = default;
    /// Fails with BackendError when the function is unknown or the call fails.
    virtual base::Task<std::string> Call(std::string name) = 0;
};

} // namespace backend
