/*
 * Turns a click on a tab into a ShopCategoryChanged event and lights the tab whose id that event
 * carries. A clicked tab does not select itself: it learns of the choice through its own
 * subscription, as the other tabs do, so one event moves the highlight.
 */
#include "monetization/shop/ShopCategoryView.h"

#include "platform/scene/BaseSelectableUIElement.h"

namespace monetization {

void ShopCategoryView::Init(protomodel::shop::ShopCategoryConfig config, ShopDispatcher& dispatcher) {
    _config = std::move(config);
    _dispatcher = &dispatcher;
    SetText(_config.name);
    _button->OnClick(this, [this] { OnClick(); });
    dispatcher.Subscribe<ShopCategoryChanged>(*this, [this](ShopCategoryChanged& event) { OnCategoryChanged(event); });
}

void ShopCategoryView::OnClick() {
    base::Forget(_dispatcher->Invoke(&_dispatcher->Get<ShopCategoryChanged>()->SetConfig(_config)));
}

void ShopCategoryView::OnCategoryChanged(const ShopCategoryChanged& event) {
    // An event without a config deselects the tab.
    SetSelect(event.Config && event.Config->id == _config.id);
}

void ShopCategoryView::SetText(const std::string& term) {
    _nameText->SetTerm(QString::fromStdString(term));
}

void ShopCategoryView::SetSelect(bool select) {
    _selected = select;
    for (QObject* object : _selectables) {
        if (auto* selectable = qobject_cast<scene::BaseSelectableUIElement*>(object)) {
            selectable->Select(select);
        }
    }
}

void ShopCategoryView::OnDestroyed() {
    // Null when Init never ran, so nothing was subscribed.
    if (_dispatcher) {
        _dispatcher->UnsubscribeListener(*this);
    }
}

} // namespace monetization
