#pragma once

#include "model/proto/common/common.pm.h"

#include <QQuickItem>
#include <cstdint>
#include <functional>

namespace core {

/// Asks whether to spend a price in a currency and tells which button was pressed; it never closes itself.
class IPurchaseConfirmationWindowView {
public:
    virtual ~IPurchaseConfirmationWindowView() = default;

    virtual QQuickItem* SceneObject() const = 0;
    /// Every press of a button calls its action, a repeated one too.
    virtual void Init(std::int32_t price, protomodel::Common::CurrencyId currency,
                      std::function<void()> onConfirmedPurchase, std::function<void()> onUnconfirmed) = 0;
};

} // namespace core
