/*
 * Keeps a label equal to one currency's balance in the server's profile and sends clicks to the
 * shop. Construct must run before the start, which reads the server at once, subscribes to profile
 * changes and picks the click's action from the source.
 */
#include "monetization/shop/CurrencyElementView.h"

#include "base/Log.h"
#include "core/windows/IUIService.h"
#include "monetization/shop/CurrencyNames.h"
#include "monetization/shop/ShopCategoriesView.h"
#include "rules/server/IServer.h"
#include "rules/server/MetaEvents.h"

namespace monetization {

void CurrencyElementView::Construct(std::shared_ptr<core::IAssetUnloader> unloader,
                                    std::shared_ptr<rules::IServer> server,
                                    std::shared_ptr<core::IUIService> uiService) {
    _unloader = std::move(unloader);
    _server = std::move(server);
    _uiService = std::move(uiService);
}

void CurrencyElementView::OnStarted() {
    // The event tells only of later changes, so the first value is read here.
    UpdateValue();
    _server->Subscribe<rules::ProfileChangedEvent>(
        *this, [this](rules::ProfileChangedEvent& event) { OnProfileChanged(event); });
    // The source is read once, at the start; changing it later does not swap the click handler.
    if (static_cast<core::TransitionSource>(_source) == core::TransitionSource::FromShop) {
        _button->OnClick(this, [this] { OpenCategory(); });
    } else {
        _button->OnClick(this, [this] { OpenShop(); });
    }
}

void CurrencyElementView::OnProfileChanged(rules::ProfileChangedEvent&) {
    UpdateValue();
}

void CurrencyElementView::UpdateValue() {
    const auto* profile = _server->Profile();
    const auto* balance = profile ? profile->currencies.TryGet(_currency) : nullptr;
    // No profile and no entry for the currency both show "0", as a real zero balance does; only
    // the log tells them apart.
    if (balance == nullptr) {
        base::log::Error("[_currencyId::UpdateValue] Failed to find currency: {}",
                         CurrencyMemberName(static_cast<protomodel::Common::CurrencyId>(_currency)));
        _valueText->SetText(QStringLiteral("0"));
        return;
    }
    _valueText->SetText(QString::number(*balance));
}

void CurrencyElementView::OpenShop() {
    base::Forget(_uiService->ShowShopWindow(_categoryId.toStdString(), static_cast<core::TransitionSource>(_source)));
}

void CurrencyElementView::OpenCategory() {
    // The categories view is an optional property; without one the click does nothing.
    if (_categoriesView != nullptr) {
        _categoriesView->SelectCategory(_categoryId.toStdString());
    }
}

} // namespace monetization
