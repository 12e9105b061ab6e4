#pragma once

#include "core/states/IStateRequest.h"

namespace core {

/// Opens the first-session story choice; it carries nothing.
struct ChooseStoryStateRequest final : IStateRequest {};

} // namespace core
