#pragma once

#include "platform/scene/Widget.h"

#include <QStringList>
#include <functional>

namespace scene {

/// A choice of one among several options, shown as plain text.
class Dropdown : public Widget {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ Options NOTIFY optionsChanged)
    Q_PROPERTY(int index READ Index NOTIFY indexChanged)
    Q_PROPERTY(double canvasScale READ CanvasScale NOTIFY canvasScaleChanged)

public:
    explicit Dropdown(QQuickItem* parent = nullptr);

    QStringList Options() const { return _options; }
    /// Replaces the options; the choice moves to the first one (none when empty).
    void SetOptions(const QStringList& options);
    /// The chosen option's place, -1 when there is none.
    int Index() const { return _index; }
    void SetIndex(int index);

    /// Runs `handler` with the chosen place whenever the player picks an option, for as long as `listener` lives.
    void OnChosen(QObject* listener, std::function<void(int)> handler);

    /// What the theme calls when the player picks an option.
    Q_INVOKABLE void choose(int index);
    /// How much the canvas is scaled, for the option list that opens above everything else.
    double CanvasScale() const;

Q_SIGNALS:
    void optionsChanged();
    void indexChanged();
    void chosen(int index);
    void canvasScaleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QStringList _options;
    int _index = -1;
};

} // namespace scene
