/*
 * Plays gestures on a window as synthetic window-system events, delivered synchronously, so each
 * event has gone through Qt's handling when the call that sends it returns. The public gestures
 * are built from Mouse, Touch and KeyEvent, which all take their time from Stamp. Between events
 * the gestures call the step callback. Stamp reads the main FrameClock, so a gesture takes time
 * only as far as that callback advances the clock.
 */
#include "Pointer.h"

#include "base/FrameClock.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

namespace e2e {
namespace {

using Deliver = QWindowSystemInterface::SynchronousDelivery;

/// The text that a key of the keyboard types by itself, as the window system would report it.
QString KeyText(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        // Qt's codes for printable ASCII keys equal the characters, with letters in upper case:
        // Qt::Key_A is 0x41 and gives "a". Keys outside that range, such as the arrows, give no
        // text.
        return key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde ? QString(QChar(key)).toLower() : QString();
    }
}

} // namespace

Pointer::Pointer(QQuickWindow& window, std::function<void()> step)
    : _window(window), _step(std::move(step)), _finger(QTest::createTouchDevice()) {}

// Defined here because the header only forward-declares QPointingDevice, and the unique_ptr needs
// the complete type to delete it.
Pointer::~Pointer() = default;

void Pointer::Tap(QPointF at) {
    Mouse(QEvent::MouseButtonPress, at);
    _step();
    Mouse(QEvent::MouseButtonRelease, at);
    _step();
}

void Pointer::TouchTap(QPointF at) {
    Touch(QEventPoint::State::Pressed, at);
    _step();
    Touch(QEventPoint::State::Released, at);
    _step();
}

void Pointer::DoubleTap(QPointF at) {
    // Both taps within one frame: the second press comes within the double-click interval.
    for (int tap = 0; tap < 2; ++tap) {
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }
    _step();
}

void Pointer::Drag(QPointF from, QPointF to, int moves) {
    Mouse(QEvent::MouseButtonPress, from);
    _step();
    for (int move = 1; move <= moves; ++move) {
        // The last move lands exactly on `to`, so the release adds no jump: from x 0 to 100 in 10
        // moves the steps are 10, 20 and so on to 100. With `moves` at 0 the loop, and with it the
        // division, is skipped.
        Mouse(QEvent::MouseMove, from + (to - from) * move / moves);
        _step();
    }
    Mouse(QEvent::MouseButtonRelease, to);
    _step();
}

void Pointer::Type(const QString& text) {
    for (const QChar character : text) {
        // The character travels only in the event's text, so text input gets it while handlers
        // that compare key codes see Qt::Key_unknown.
        KeyEvent(QEvent::KeyPress, Qt::Key_unknown, QString(character));
        KeyEvent(QEvent::KeyRelease, Qt::Key_unknown, QString(character));
    }
    _step();
}

void Pointer::Key(int key) {
    KeyEvent(QEvent::KeyPress, key, KeyText(key));
    KeyEvent(QEvent::KeyRelease, key, KeyText(key));
    _step();
}

ulong Pointer::Stamp() {
    // Events within one frame keep their order a millisecond apart.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(base::FrameClock::Main().Now());
    // With the clock standing at 5000, the four events of a DoubleTap get 5000, 5001, 5002 and
    // 5003. Once the clock has moved past the last stamp, its own time is used again.
    _stamp = std::max(_stamp + 1, static_cast<ulong>(now.count()));
    return _stamp;
}

void Pointer::Mouse(QEvent::Type type, QPointF at) {
    if (type == QEvent::MouseButtonPress) {
        // Holds the buttons down after the event, as Qt expects: a press includes its button and a
        // release no longer does. The value stays between calls, so the moves of a Drag carry the
        // left button and count as dragging, not hovering.
        _buttons = Qt::LeftButton;
    } else if (type == QEvent::MouseButtonRelease) {
        _buttons = Qt::NoButton;
    }
    // The button that caused the event, which a move doesn't have.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QWindowSystemInterface::handleMouseEvent<Deliver>(&_window, Stamp(), at, _window.mapToGlobal(at), _buttons, button,
                                                      type);
}

void Pointer::Touch(QEventPoint::State state, QPointF at) {
    QWindowSystemInterface::TouchPoint point;
    point.state = state;
    point.pressure = state == QEventPoint::State::Released ? 0 : 1;
    const QPointF global = _window.mapToGlobal(at);
    point.area = QRectF(global, QSizeF());
    if (const QScreen* screen = _window.screen()) {
        const QRectF screenArea = screen->geometry();
        // The position as a fraction of the screen, from 0 to 1. The screen's origin is subtracted
        // because a second monitor needn't start at 0: global x 2880 on a screen from 1920 that is
        // 1920 wide gives 0.5.
        point.normalPosition = QPointF((global.x() - screenArea.x()) / screenArea.width(),
                                       (global.y() - screenArea.y()) / screenArea.height());
    }
    QWindowSystemInterface::handleTouchEvent<Deliver>(&_window, Stamp(), _finger.get(), {point});
}

void Pointer::KeyEvent(QEvent::Type type, int key, const QString& text) {
    QWindowSystemInterface::handleKeyEvent<Deliver>(&_window, Stamp(), type, key, Qt::NoModifier, text);
}

} // namespace e2e
