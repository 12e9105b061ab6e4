#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <functional>

namespace monetization {

/// The sandbox store's own purchase card: the product and its price, with Buy and Cancel.
class PurchaseSheetView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* productText MEMBER _productText REQUIRED)
    Q_PROPERTY(scene::Label* priceText MEMBER _priceText REQUIRED)
    Q_PROPERTY(scene::Button* buyButton MEMBER _buyButton REQUIRED)
    Q_PROPERTY(scene::Button* cancelButton MEMBER _cancelButton REQUIRED)

public:
    using Component::Component;

    /// The first press of either button answers; the card never closes itself.
    void Init(const QString& productTerm, const QString& price, std::function<void(bool)> answer);

private:
    scene::Label* _productText = nullptr;
    scene::Label* _priceText = nullptr;
    scene::Button* _buyButton = nullptr;
    scene::Button* _cancelButton = nullptr;
    std::function<void(bool)> _answer;
};

} // namespace monetization
