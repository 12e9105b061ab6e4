#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "base/Task.h"
#include "monetization/shop/IShopController.h"
#include "platform/scene/Component.h"

#include <QPointer>
#include <memory>

namespace monetization {
class IShopController;
}

namespace menus {

/// Keeps a panel as wide as its text plus a margin, for a text that shop purchases can change (a balance): fitted
/// when first shown, when the shop closes and after each successful purchase.
class SetFlexiblePanelWidth : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER _backgroundImage REQUIRED)
    Q_PROPERTY(QQuickItem* textGO MEMBER _textGO REQUIRED)
    Q_PROPERTY(qreal offset MEMBER _offset REQUIRED)

public:
    using Inject = base::Deps<monetization::IShopController>;
    using Component::Component;
    ~SetFlexiblePanelWidth() override;

    void Construct(std::shared_ptr<monetization::IShopController> shopController);

    /// Fits the panel a moment later, once the text has taken its new size.
    base::Task<> ChangeWidth();

protected:
    void OnStarted() override;

private:
    void OnUpdate(monetization::ShopClosed& event);
    void OnChangingBalance(monetization::ShopItemSuccessfullyPurchased& event);

    QPointer<QQuickItem> _backgroundImage;
    QPointer<QQuickItem> _textGO;
    qreal _offset = 0;
    std::shared_ptr<monetization::IShopController> _shopController;
};

} // namespace menus
