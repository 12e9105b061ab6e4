#pragma once

#include "base/Listener.h"
#include "monetization/shop/ShopEvents.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"

#include <QList>

namespace monetization {

/// One category tab of the shop window; it looks selected while its category is the one shown.
class ShopCategoryView : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(scene::Label* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(scene::Button* button MEMBER _button REQUIRED)
    /// The looks that show the selection (each a BaseSelectableUIElement).
    Q_PROPERTY(QList<QObject*> selectables MEMBER _selectables)

public:
    using Component::Component;

    void Init(protomodel::shop::ShopCategoryConfig config, ShopDispatcher& dispatcher);
    void OnClick();
    void OnCategoryChanged(const ShopCategoryChanged& event);
    void SetText(const std::string& term);
    void SetSelect(bool select);
    const std::string& Id() const { return _config.id; }
    bool IsSelected() const { return _selected; }

protected:
    void OnDestroyed() override;

private:
    scene::Label* _nameText = nullptr;
    scene::Button* _button = nullptr;
    QList<QObject*> _selectables;
    protomodel::shop::ShopCategoryConfig _config;
    ShopDispatcher* _dispatcher = nullptr;
    bool _selected = false;
};

} // namespace monetization
