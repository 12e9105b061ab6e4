#pragma once

#include <memory>

namespace app {

/// Shares an object made over references to other instances, keeping those instances alive as long as it lives.
template <typename I, typename T, typename... D> std::shared_ptr<I> KeepAlive(T* object, std::shared_ptr<D>... owned) {
    return std::shared_ptr<I>(object, [owned...](I* made) { delete made; });
}

} // namespace app
