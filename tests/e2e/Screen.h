#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <cstddef>
#include <vector>

class QQuickWindow;

namespace e2e {

/// What a player can act on.
enum class TargetKind { Button, Area, TextInput, Slider, Dropdown, Scroll };

/// One thing on the screen that takes a finger, where a tap at its centre lands on it.
struct Target {
    QPointer<QQuickItem> item;
    TargetKind kind;
    QPointF centre; ///< in window coordinates
    QSizeF size;    ///< in window coordinates
    QString name;   ///< the term of the button it belongs to, else its object name
    QString text;   ///< the texts shown on the button it belongs to

    /// Whether it lies inside an item of that object name.
    bool Within(const QString& objectName) const;
    bool Within(const QQuickItem* ancestor) const;
};

/// What the window shows at one moment, read from its item tree the way a player sees it: the views of the
/// screens and windows that are up, front last, and the targets that a tap would reach.
class Screen {
public:
    static Screen Read(QQuickWindow& window);

    /// The kind of the frontmost window that is up, such as "store-sheet", else of the screen, such as
    /// "main-menu"; "unknown" when no known view shows.
    const QString& Kind() const { return _kind; }
    /// Every known view showing, back to front, such as {"main-menu", "shop", "store-sheet"}.
    const std::vector<QString>& Views() const { return _views; }
    bool Shows(const QString& kind) const;
    /// The scene object of the frontmost view of that kind; null when none shows.
    QQuickItem* ViewObject(const QString& kind) const;

    const std::vector<Target>& Targets() const { return _targets; }
    /// The targets of one kind, front first.
    std::vector<Target> Of(TargetKind kind) const;
    /// The first button whose name is `name`, or nothing.
    const Target* Button(const QString& name) const;

    /// The texts that labels show, back to front; what the player types is left out.
    const std::vector<QString>& Captions() const { return _captions; }

    /// Changes whenever what the screen shows or offers changes: its views, targets and texts.
    std::size_t Fingerprint() const { return _fingerprint; }
    /// One line of what the fingerprint is made of: the views, the texts shown and the targets with their places.
    QString Describe() const;
    /// What the fingerprint leaves out but a move's effect depends on: where each list is scrolled, how far it can
    /// scroll, and whether it is still moving.
    QString DescribeHidden() const;

    /// The topmost item that a press at the point reaches.
    static QQuickItem* ItemAt(QQuickWindow& window, QPointF point);

private:
    QString _kind = QStringLiteral("unknown");
    std::vector<QString> _views;
    std::vector<QPointer<QQuickItem>> _viewObjects;
    std::vector<Target> _targets;
    std::vector<QString> _texts; ///< every text shown, back to front
    std::vector<QString> _captions;
    std::size_t _fingerprint = 0;
};

} // namespace e2e
