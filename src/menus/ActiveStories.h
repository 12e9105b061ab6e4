#pragma once

#include "model/proto/config/config.pm.h"

#include <vector>

namespace menus {

/// The stories on offer, highest priority first; equal priorities keep catalogue order.
std::vector<const protomodel::story::StoryConfig*> ActiveStories(const protomodel::config::MetaConfig& config);

} // namespace menus
