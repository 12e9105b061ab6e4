#pragma once

#include "base/Task.h"
#include "model/proto/shop/shop.pm.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace monetization {

class IShopController;

/// A tile's price button, in one of three looks: a store price, a currency price with the currency's icon, or
/// watch-an-ad, which says so and takes no tap while no ad is ready.
class BuyButton : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* defaultState MEMBER _defaultState REQUIRED)
    Q_PROPERTY(QQuickItem* currencyState MEMBER _currencyState REQUIRED)
    Q_PROPERTY(QQuickItem* adState MEMBER _adState REQUIRED)
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(scene::Label* defaultText MEMBER _defaultText REQUIRED)
    Q_PROPERTY(scene::Label* currencyPriceText MEMBER _currencyPriceText REQUIRED)
    Q_PROPERTY(scene::Picture* currencyImage MEMBER _currencyImage REQUIRED)
    Q_PROPERTY(scene::Label* adText MEMBER _adText REQUIRED)

public:
    enum class State { Default = 0, Currency = 1, Ad = 2 };

    static constexpr const char* WatchAdTerm = "Shop/Watch_Ad";

    using Component::Component;

    void Init(const protomodel::shop::ShopItemConfig& item, std::function<void()> clicked,
              std::shared_ptr<IShopController> shopController);
    /// The default look with a text of the caller's.
    void Init(const QString& text, std::function<void()> clicked);

    static State GetState(const protomodel::shop::ShopItemConfig& item);
    /// The watch-an-ad look while an ad is, or is not, ready to show; the other looks ignore it.
    void SetAdReady(bool ready);
    bool AdReady() const { return _adReady; }
    base::Task<> SetCurrencyIcon(protomodel::shop::ShopItemConfig item);

    State Shown() const { return _shown; }

private:
    void Bind(std::function<void()> clicked);
    void Show(State state);

    QQuickItem* _defaultState = nullptr;
    QQuickItem* _currencyState = nullptr;
    QQuickItem* _adState = nullptr;
    scene::Button* _button = nullptr;
    scene::Label* _defaultText = nullptr;
    scene::Label* _currencyPriceText = nullptr;
    scene::Picture* _currencyImage = nullptr;
    scene::Label* _adText = nullptr;
    std::function<void()> _clicked;
    std::shared_ptr<IShopController> _shopController;
    State _shown = State::Default;
    bool _adReady = true;
};

} // namespace monetization
