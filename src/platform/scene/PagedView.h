#pragma once

#include "platform/scene/Widget.h"

#include <QPointer>
#include <functional>

namespace scene {

/// A row of pages that snaps to one page at a time, such as the story carousel; its pages are the objects a
/// template puts inside it, in order.
class PagedView : public Widget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ CurrentIndex WRITE SetCurrentIndex NOTIFY pageChanged)
    Q_PROPERTY(bool interactive READ IsInteractive WRITE SetInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(int count READ Count WRITE SetCount NOTIFY countChanged)
    /// Where pages made at run time go, for a theme control that keeps its pages there; none otherwise.
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY contentChanged)

public:
    explicit PagedView(QQuickItem* parent = nullptr) : Widget(parent) {}

    int CurrentIndex() const { return _currentIndex; }
    /// Moves to a page; places outside the pages are ignored.
    void SetCurrentIndex(int index);
    bool IsInteractive() const { return _interactive; }
    /// Switches swiping on and off.
    void SetInteractive(bool interactive);
    int Count() const { return _count; }
    QQuickItem* Content() const { return _content; }

    /// Runs `handler` with the new page's place whenever the page changes, for as long as `listener` lives.
    void OnPageChanged(QObject* listener, std::function<void(int)> handler);

    /// What the theme calls when the player swipes to a page.
    Q_INVOKABLE void showPage(int index) { SetCurrentIndex(index); }

Q_SIGNALS:
    void pageChanged(int index);
    void interactiveChanged();
    void countChanged();
    void contentChanged();

private:
    /// The theme tells how many pages there are.
    void SetCount(int count);
    void SetContent(QQuickItem* content);

    int _currentIndex = 0;
    int _count = 0;
    QPointer<QQuickItem> _content;
    bool _interactive = true;
};

} // namespace scene
