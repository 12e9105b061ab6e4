#pragma once

#include "core/windows/TransitionSource.h"

#include <string>

namespace core {

/// The shop window's root component, set up once right after the window service made it. The window closes
/// itself with its back button.
class IShopView {
public:
    virtual ~IShopView() = default;

    /// An empty category id leaves the choice of the first category to the shop window.
    virtual void Init(std::string shopCategoryId, TransitionSource source) = 0;
};

} // namespace core
