#pragma once

#include "core/windows/IPurchaseConfirmationWindowView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

#include <QUrl>

namespace core {

/// Shows a price with its currency's icon and reports which of its two buttons was pressed.
class PurchaseConfirmationWindowView : public scene::Component, public IPurchaseConfirmationWindowView {
    Q_OBJECT
    Q_PROPERTY(scene::Button* confirmButton MEMBER _confirmButton REQUIRED)
    Q_PROPERTY(scene::Button* unconfirmButton MEMBER _unconfirmButton REQUIRED)
    Q_PROPERTY(QUrl softCurrencyIcon MEMBER _softCurrencyIcon)
    Q_PROPERTY(QUrl hardCurrencyIcon MEMBER _hardCurrencyIcon)
    Q_PROPERTY(scene::Picture* currencyImage MEMBER _currencyImage REQUIRED)
    Q_PROPERTY(scene::Label* costText MEMBER _costText REQUIRED)

public:
    using Component::Component;

    QQuickItem* SceneObject() const override { return Object(); }
    /// A currency other than Soft and Hard leaves the image as it is.
    void Init(std::int32_t price, protomodel::Common::CurrencyId currency, std::function<void()> onConfirmedPurchase,
              std::function<void()> onUnconfirmed) override;

private:
    scene::Button* _confirmButton = nullptr;
    scene::Button* _unconfirmButton = nullptr;
    QUrl _softCurrencyIcon;
    QUrl _hardCurrencyIcon;
    scene::Picture* _currencyImage = nullptr;
    scene::Label* _costText = nullptr;
};

} // namespace core
