/*
 * Works out what the action button offers for a skin and carries it out on a press. Set derives
 * the state from the catalogue and the player's profile, SetState draws it, and OnClicked acts on
 * the stored state. A buy press starts ProcessBuy, while the purchase event leads separately
 * through OnSkinPurchased to ApplySkin, which calls Set again so that the button is worked out
 * afresh. Init must come first, because the rest relies on the services it stores.
 */
#include "menus/customization/SelectSkinButton.h"

#include "core/analytics/AnalyticsEventNames.h"
#include "core/analytics/AnalyticsParameterNames.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/session/IGameSessionService.h"
#include "menus/customization/AppliedSkins.h"
#include "menus/customization/SelectButtonPriceElement.h"
#include "monetization/shop/IShopController.h"
#include "monetization/tickets/IBuyCurrencyViewController.h"
#include "platform/scene/Button.h"
#include "platform/scene/Label.h"
#include "rules/server/IServer.h"

#include <algorithm>
#include <stdexcept>

namespace menus {
namespace {

// A profile without an inventory, or without an entry for the skin's character, owns nothing.
bool Owns(const protomodel::player::Profile& profile, const protomodel::skin::SkinConfig& skin) {
    if (!profile.inventory) {
        return false;
    }
    const auto* owned = profile.inventory->availableSkins.TryGet(skin.characterId);
    return owned != nullptr && std::ranges::find(owned->skins, skin.id) != owned->skins.end();
}

} // namespace

void SelectSkinButton::Init(Services services, std::function<void()> onContinue, base::CancellationToken token) {
    _services = std::move(services);
    _onContinueButtonClicked = std::move(onContinue);
    _token = std::move(token);
    // The price element shares these services and needs them before the first Buy state asks it
    // for a price.
    _price->Init(_services.server, _services.shopController, _services.loaded);
    _button->OnClick(this, [this] { OnClicked(); });
}

void SelectSkinButton::Set(const std::string& skinId) {
    _currentSkinId = skinId;
    const auto& skin = _services.server->Config()->skins.At(skinId);
    const auto& profile = *_services.server->Profile();
    const auto* applied = profile.appliedSkins.TryGet(skin.characterId);
    const std::string* appliedId = applied ? applied->skins.TryGet(skin.typeId) : nullptr;
    // The first match wins, so the order matters: worn, then owned, then for sale. An owned skin
    // that also has a shop item gives Select and not Buy, and a skin that is neither owned nor for
    // sale stays NotAvailable.
    State state = State::NotAvailable;
    if (appliedId != nullptr && *appliedId == skinId) {
        state = State::Selected;
    } else if (Owns(profile, skin)) {
        state = State::Select;
    } else if (!skin.shopItem.empty()) {
        state = State::Buy;
    }
    SetState(state, skinId);
}

void SelectSkinButton::SetState(State state, const std::string& skinId) {
    _currentState = state;
    // Nothing can be done with an unavailable skin; the button says so with its disabled look.
    _button->SetInteractable(state != State::NotAvailable);
    switch (state) {
    case State::Selected:
    case State::Select:
    case State::NotAvailable:
        // The two looks exclude each other: the old one is hidden before the other is shown. The
        // three states without a price share this look and differ only in their text.
        if (_buttonWithImage->isVisible()) {
            _buttonWithImage->setVisible(false);
        }
        _buttonWithoutImage->setVisible(true);
        _buttonWithoutImageText->SetTerm(state == State::Selected ? _selectedLocale
                                         : state == State::Select ? _selectLocale
                                                                  : _notAvailableLocale);
        return;
    case State::Buy:
        if (_buttonWithoutImage->isVisible()) {
            _buttonWithoutImage->setVisible(false);
        }
        _buttonWithImage->setVisible(true);
        _buttonWithImageText->SetTerm(_purchaseLocale);
        if (_price->Object() != nullptr) {
            _price->Object()->setVisible(true);
        }
        // Looks up the skin's shop item, so a Buy state needs a skin that has one; Set picks Buy
        // only in that case.
        _price->SetPrice(skinId);
        return;
    }
    // Each case returns, so only a number cast to State from outside the enum gets here.
    throw std::out_of_range("state: " + std::to_string(static_cast<int>(state)));
}

void SelectSkinButton::OnClicked() {
    // No skin has been set yet, so there is nothing to act on.
    if (!_currentSkinId) {
        return;
    }
    // A copy, so the skin passed on below doesn't depend on the catalogue or on a later change of
    // _currentSkinId.
    const protomodel::skin::SkinConfig skin = _services.server->Config()->skins.At(*_currentSkinId);
    switch (_currentState) {
    case State::Selected:
        _onContinueButtonClicked();
        // From here a purchase no longer makes this button apply a skin; the next buy press
        // subscribes again.
        _services.shopController->Dispatcher().UnsubscribeListener<monetization::ShopItemSuccessfullyPurchased>(*this);
        return;
    case State::Buy:
        // Subscribed before the purchase starts, so that an event sent while Purchase is still
        // running is heard.
        _services.shopController->Dispatcher().Subscribe<monetization::ShopItemSuccessfullyPurchased>(
            *this, [this](monetization::ShopItemSuccessfullyPurchased&) { return OnSkinPurchased(); });
        base::Forget(ProcessBuy(skin));
        return;
    case State::Select:
        base::Forget(ApplySkin(skin));
        return;
    case State::NotAvailable:
        return;
    }
}

base::Task<> SelectSkinButton::ApplySkin(protomodel::skin::SkinConfig skin) {
    // The skin handed over is the one to wear: after a store purchase the player may have picked another tile
    // before the store answered, and the button then stands for that one.
    const rules::ApplySkinResponseType answer = co_await _services.server->ApplySkin(skin.id, skin.characterId);
    // On any other answer the button keeps its state and no event is sent.
    if (answer != rules::ApplySkinResponseType::Success) {
        co_return;
    }
    // Refreshes the tile selected now, which may differ from the skin applied. If A was bought and
    // the player has since picked B, the server applies A, the button is set for B, and the event
    // below names A.
    Set(_currentSkinId.value_or(skin.id));
    SendSkinEvent(core::AnalyticsEventNames::SkinApplied, skin.id);
}

base::Task<> SelectSkinButton::OnSkinPurchased() {
    // The event names no item: the skin of the last buy press is the one to wear.
    if (_skinConfig) {
        co_await ApplySkin(*_skinConfig);
    }
}

base::Task<> SelectSkinButton::ProcessBuy(protomodel::skin::SkinConfig skin) {
    // Stored before the wait, because the purchase event can arrive before Purchase returns and
    // OnSkinPurchased reads the skin from here.
    _skinConfig = skin;
    const bool bought = co_await _services.shopController->Purchase(skin.shopItem);
    // Once the token is cancelled, neither the currency window nor the analytics event follows.
    if (_token.IsCancelled()) {
        co_return;
    }
    // Without a purchase the player is offered currency instead, and no purchase event goes to
    // analytics.
    if (!bought) {
        co_await _services.buyCurrency->Show(_token);
        co_return;
    }
    SendSkinEvent(core::AnalyticsEventNames::SkinPurchased, skin.id);
}

void SelectSkinButton::SendSkinEvent(const std::string& name, const std::string& skinId) const {
    // The skin id travels as the label, beside the story and episode active at the moment of
    // sending.
    _services.analytics->SendEvent(
        name, {{core::AnalyticsParameterNames::StoryId, _services.gameSession->ActiveStoryId()},
               {core::AnalyticsParameterNames::EpisodeId, _services.gameSession->ActiveEpisodeId()},
               {core::AnalyticsParameterNames::Label, skinId}});
}

} // namespace menus
