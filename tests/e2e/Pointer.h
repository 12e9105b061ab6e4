#pragma once

#include <QEvent>
#include <QEventPoint>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

class QPointingDevice;
class QQuickWindow;

namespace e2e {

/// A finger, a mouse and a keyboard on the window: real input events, with frames of the game between them. The
/// events reach the window as the window system's own would, stamped with the time of the game's clock, so that
/// what depends on their timing (a double click, a double tap, the speed of a flick) comes out the same in every
/// run however fast the machine is.
class Pointer {
public:
    /// `step` runs one frame of the game.
    Pointer(QQuickWindow& window, std::function<void()> step);
    ~Pointer();

    void Tap(QPointF at);
    void TouchTap(QPointF at);
    void DoubleTap(QPointF at);
    /// Presses, moves in `moves` frames and lets go.
    void Drag(QPointF from, QPointF to, int moves = 10);
    /// Types into whatever has the keyboard.
    void Type(const QString& text);
    void Key(int key);

private:
    /// The time of the game's clock in milliseconds, later than the event before.
    ulong Stamp();
    void Mouse(QEvent::Type type, QPointF at);
    void Touch(QEventPoint::State state, QPointF at);
    void KeyEvent(QEvent::Type type, int key, const QString& text);

    QQuickWindow& _window;
    std::function<void()> _step;
    std::unique_ptr<QPointingDevice> _finger;
    Qt::MouseButtons _buttons = Qt::NoButton;
    ulong _stamp = 0;
};

} // namespace e2e
