#pragma once

#include "model/proto/common/common.pm.h"

#include <string>

namespace monetization {

/// The member name of a currency ("None", "Soft", "Hard"), as prices and analytics write it; another value is
/// written as its number.
std::string CurrencyMemberName(protomodel::Common::CurrencyId currency);

} // namespace monetization
