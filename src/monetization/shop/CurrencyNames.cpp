/*
 * Turns a currency value into its text.
 */
#include "monetization/shop/CurrencyNames.h"

namespace monetization {

std::string CurrencyMemberName(protomodel::Common::CurrencyId currency) {
    switch (currency) {
    case protomodel::Common::CurrencyId::None:
        return "None";
    case protomodel::Common::CurrencyId::Soft:
        return "Soft";
    case protomodel::Common::CurrencyId::Hard:
        return "Hard";
    }
    // Reached by numbers cast to the enum that match no member: 7 gives "7".
    return std::to_string(static_cast<int>(currency));
}

} // namespace monetization
