/*
 * Shows the product and price on the card and passes the first press of Buy or Cancel to the
 * caller's callback once.
 */
#include "monetization/purchasing/PurchaseSheetView.h"

namespace monetization {

void PurchaseSheetView::Init(const QString& productTerm, const QString& price, std::function<void(bool)> answer) {
    _answer = std::move(answer);
    _productText->SetTerm(productTerm);
    _priceText->SetText(price);
    const auto respond = [this](bool paid) {
        // Emptying the member before the call makes a second press find nothing to answer.
        if (auto answer = std::exchange(_answer, nullptr)) {
            _buyButton->SetInteractable(false);
            _cancelButton->SetInteractable(false);
            answer(paid);
        }
    };
    _buyButton->OnClick(this, [respond] { respond(true); });
    _cancelButton->OnClick(this, [respond] { respond(false); });
}

} // namespace monetization
