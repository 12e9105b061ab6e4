/*
 * Fills the window from the price and currency, then hands each callback to its own button. The
 * view keeps no answer itself: the caller learns of a press only through the callback that runs.
 */
#include "core/windows/PurchaseConfirmationWindowView.h"

namespace core {

void PurchaseConfirmationWindowView::Init(std::int32_t price, protomodel::Common::CurrencyId currency,
                                          std::function<void()> onConfirmedPurchase,
                                          std::function<void()> onUnconfirmed) {
    using protomodel::Common::CurrencyId;
    if (currency == CurrencyId::Hard) {
        _currencyImage->SetSource(_hardCurrencyIcon);
    } else if (currency == CurrencyId::Soft) {
        _currencyImage->SetSource(_softCurrencyIcon);
    }
    _costText->SetText(QString::number(price));
    _confirmButton->OnClick(this, std::move(onConfirmedPurchase));
    _unconfirmButton->OnClick(this, std::move(onUnconfirmed));
}

} // namespace core
