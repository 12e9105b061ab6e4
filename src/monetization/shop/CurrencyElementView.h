#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "core/windows/TransitionSource.h"
#include "monetization/shop/ShopCategoriesView.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <memory>

namespace core {
class IAssetUnloader;
class IUIService;
} // namespace core
namespace rules {
class IServer;
class ProfileChangedEvent;
} // namespace rules

namespace monetization {

/// A balance counter of one currency; a click opens the shop on the counter's category, or inside the shop shows
/// that category.
class CurrencyElementView : public scene::Component, public base::Listener {
    Q_OBJECT
    /// The currency's number: 1 popcorn, 2 tickets.
    Q_PROPERTY(int currency MEMBER _currency REQUIRED)
    Q_PROPERTY(QString categoryId MEMBER _categoryId)
    Q_PROPERTY(scene::Label* valueText MEMBER _valueText REQUIRED)
    /// Where the shop is opened from (a TransitionSource number); FromShop for the counters inside the shop.
    Q_PROPERTY(int source MEMBER _source REQUIRED)
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)
    Q_PROPERTY(monetization::ShopCategoriesView* categoriesView MEMBER _categoriesView)

public:
    using Inject = base::Deps<core::IAssetUnloader, rules::IServer, core::IUIService>;

    using Component::Component;

    void Construct(std::shared_ptr<core::IAssetUnloader> unloader, std::shared_ptr<rules::IServer> server,
                   std::shared_ptr<core::IUIService> uiService);

    void UpdateValue();
    void OpenShop();
    void OpenCategory();

protected:
    void OnStarted() override;

private:
    void OnProfileChanged(rules::ProfileChangedEvent& event);

    int _currency = 0;
    QString _categoryId;
    scene::Label* _valueText = nullptr;
    int _source = 0;
    scene::Button* _button = nullptr;
    ShopCategoriesView* _categoriesView = nullptr;
    std::shared_ptr<core::IAssetUnloader> _unloader;
    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IUIService> _uiService;
};

} // namespace monetization
