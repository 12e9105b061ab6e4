#pragma once

#include "base/Task.h"
#include "model/proto/common/common.pm.h"

#include <QUrl>

namespace monetization {

/// The one lookup of a currency's icon: tickets show the sprite "hard_currency", popcorn "soft_currency".
class CurrencyIcons {
public:
    static constexpr const char* HardAddress = "hard_currency";
    static constexpr const char* SoftAddress = "soft_currency";

    /// The address of the currency's icon; empty for a currency without one.
    static const char* AddressOf(protomodel::Common::CurrencyId currency);

    /// Loads the icon straight from the asset system of the scene's container and keeps it loaded; an empty url for
    /// a currency without one. A failed load fails the task.
    static base::Task<QUrl> GetCurrencyIcon(protomodel::Common::CurrencyId currency);
};

} // namespace monetization
