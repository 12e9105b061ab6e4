#pragma once

#include "base/Task.h"

#include <chrono>
#include <optional>
#include <string>

namespace core {

/// The game's windows that any screen can open.
class IUIService {
public:
    virtual ~IUIService() = default;

    /// A toast: removes one still shown, waits `delay`, shows the text term (and the icon at the address, when
    /// given) for `appearanceTime`, then removes it.
    virtual base::Task<> SendNotification(std::string textTerm, std::optional<std::string> iconAddress,
                                          std::chrono::milliseconds delay,
                                          std::chrono::milliseconds appearanceTime) = 0;
};

} // namespace core
