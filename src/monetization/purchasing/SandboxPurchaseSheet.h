#pragma once

#include "base/Container.h"
#include "base/LifetimeBound.h"
#include "platform/store/IPurchaseSheet.h"

#include <memory>

namespace core {
class IAssetProvider;
}
namespace scene {
class Window;
}

namespace monetization {

/// Asks the player on a modal card, plainly marked as the sandbox store's, whether to pay for a product.
class SandboxPurchaseSheet final : public store::IPurchaseSheet, public base::LifetimeBound {
public:
    static constexpr const char* SheetAddress = "SandboxPurchaseSheet";
    /// Products are named by the term of this prefix and their id.
    static constexpr const char* ProductTermPrefix = "Products/";

    using Inject = base::Deps<core::IAssetProvider, scene::Window>;

    SandboxPurchaseSheet(std::shared_ptr<core::IAssetProvider> assetProvider, std::shared_ptr<scene::Window> window);

    /// False when the card cannot be shown.
    base::Task<bool> Ask(store::StoreProduct product) override;

private:
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<scene::Window> _window;
};

} // namespace monetization
