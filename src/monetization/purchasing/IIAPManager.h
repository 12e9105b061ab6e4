#pragma once

namespace monetization {

/// Purchases through the phone's store.
class IIAPManager {
public:
    virtual ~IIAPManager() = default;

    /// Starts the store with the catalogue's products; an error is logged and then passed on.
    virtual void Initialize() = 0;
};

} // namespace monetization
