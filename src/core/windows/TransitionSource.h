#pragma once

#include <string>

namespace core {

/// Where the shop window was opened from; its member name is what analytics receives, so the names are fixed.
enum class TransitionSource { FromMenu = 0, FromTopBar = 1, FromShop = 2, FromStory = 3 };

/// The member's name, such as "FromMenu"; a value outside the four is written as its number.
std::string TransitionSourceName(TransitionSource source);

} // namespace core
