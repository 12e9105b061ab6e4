/*
 * Sets up a tile's price button for a shop item or for a plain text. The item decides the look,
 * the look decides which label is filled, and the shop controller supplies the price. Binding
 * replaces the previous tap handler, so one button can serve item after item.
 */
#include "monetization/shop/BuyButton.h"

#include "model/ShopItemConfigExt.h"
#include "monetization/ads/AdReadiness.h"
#include "monetization/shop/CurrencyIcons.h"
#include "monetization/shop/IShopController.h"

namespace monetization {

// Old handlers go first, or a reused button would run the callback several times for one tap.
void BuyButton::Bind(std::function<void()> clicked) {
    _clicked = std::move(clicked);
    _button->RemoveClickHandlers();
    _button->OnClick(this, [this] {
        if (_clicked) {
            _clicked();
        }
    });
}

// The look is stored before readiness is set, because readiness reads it to decide whether taps
// are taken.
void BuyButton::Show(State state) {
    _shown = state;
    _defaultState->setVisible(state == State::Default);
    _currencyState->setVisible(state == State::Currency);
    _adState->setVisible(state == State::Ad);
    // A pooled button set up again for an item of another kind must take taps again.
    SetAdReady(true);
}

void BuyButton::SetAdReady(bool ready) {
    _adReady = ready;
    // Only the ad look can be disabled: with no ad ready, a currency button still takes taps.
    _button->SetInteractable(ready || _shown != State::Ad);
    _adText->SetTerm(ready ? WatchAdTerm : AdReadiness::WaitingTerm);
}

void BuyButton::Init(const protomodel::shop::ShopItemConfig& item, std::function<void()> clicked,
                     std::shared_ptr<IShopController> shopController) {
    _shopController = std::move(shopController);
    Bind(std::move(clicked));
    const State state = GetState(item);
    Show(state);
    const auto price = _shopController->GetPrice(item.id);
    if (state == State::Currency) {
        // The currency's icon stands beside the digits; its code ("Soft") is no word of the player's language.
        _currencyPriceText->SetText(QString::fromStdString(price.text));
        base::Forget(SetCurrencyIcon(item));
    } else if (state == State::Default) {
        _defaultText->SetText(QString::fromStdString(price.currencyCode + " " + price.text));
    }
}

void BuyButton::Init(const QString& text, std::function<void()> clicked) {
    Bind(std::move(clicked));
    Show(State::Default);
    _defaultText->SetText(text);
}

// A store product wins: an item with both a product id and an ad unit shows its store price.
BuyButton::State BuyButton::GetState(const protomodel::shop::ShopItemConfig& item) {
    if (!item.productId.empty()) {
        return State::Default;
    }
    return model::AdUnitId(item).empty() ? State::Currency : State::Ad;
}

// Takes the item by value, since the caller doesn't wait and its reference may be gone when the
// icon arrives.
base::Task<> BuyButton::SetCurrencyIcon(protomodel::shop::ShopItemConfig item) {
    _currencyImage->SetSource(co_await CurrencyIcons::GetCurrencyIcon(item.currency));
}

} // namespace monetization
