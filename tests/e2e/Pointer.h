#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

class QPointingDevice;
class QQuickWindow;

namespace e2e {

/// A finger, a mouse and a keyboard on the window: real input events, with frames of the game between them.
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
    QQuickWindow& _window;
    std::function<void()> _step;
    std::unique_ptr<QPointingDevice> _finger;
};

} // namespace e2e
