/*
 * Holds the state that code and the theme share about the pages: the current place, their number,
 * swiping and the content item. Each setter signals only a real change, so a value echoed back by
 * the other side ends there.
 */
#include "platform/scene/PagedView.h"

namespace scene {

void PagedView::SetCurrentIndex(int index) {
    // A count of 0 sets no upper bound, so a page chosen before the theme reports its count is
    // kept. With a count of 3, places 0 to 2 pass.
    if (index == _currentIndex || index < 0 || (_count > 0 && index >= _count)) {
        return;
    }
    _currentIndex = index;
    Q_EMIT pageChanged(index);
}

void PagedView::SetInteractive(bool interactive) {
    if (_interactive != interactive) {
        _interactive = interactive;
        Q_EMIT interactiveChanged();
    }
}

void PagedView::SetCount(int count) {
    if (_count != count) {
        _count = count;
        Q_EMIT countChanged();
    }
}

void PagedView::SetContent(QQuickItem* content) {
    if (_content != content) {
        _content = content;
        Q_EMIT contentChanged();
    }
}

void PagedView::OnPageChanged(QObject* listener, std::function<void(int)> handler) {
    connect(this, &PagedView::pageChanged, listener, std::move(handler));
}

} // namespace scene
