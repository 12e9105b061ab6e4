/*
 * Limits opacity before Qt receives it: 1.2 becomes 1.
 */
#include "platform/scene/Group.h"

#include <algorithm>

namespace scene {

void Group::SetAlpha(double alpha) {
    setOpacity(std::clamp(alpha, 0.0, 1.0));
}

} // namespace scene
