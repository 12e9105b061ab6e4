/*
 * Turns a transition source into the text that the shop's opening event carries.
 */
#include "core/windows/TransitionSource.h"

namespace core {

std::string TransitionSourceName(TransitionSource source) {
    switch (source) {
    case TransitionSource::FromMenu:
        return "FromMenu";
    case TransitionSource::FromTopBar:
        return "FromTopBar";
    case TransitionSource::FromShop:
        return "FromShop";
    case TransitionSource::FromStory:
        return "FromStory";
    }
    // Reached only by a value cast from elsewhere: 7 gives "7".
    return std::to_string(static_cast<int>(source));
}

} // namespace core
