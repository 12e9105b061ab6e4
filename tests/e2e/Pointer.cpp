#include "Pointer.h"

#include <QQuickWindow>
#include <QTest>

namespace e2e {

Pointer::Pointer(QQuickWindow& window, std::function<void()> step)
    : _window(window), _step(std::move(step)), _finger(QTest::createTouchDevice()) {}

Pointer::~Pointer() = default;

void Pointer::Tap(QPointF at) {
    QTest::mousePress(&_window, Qt::LeftButton, {}, at.toPoint());
    _step();
    QTest::mouseRelease(&_window, Qt::LeftButton, {}, at.toPoint());
    _step();
}

void Pointer::TouchTap(QPointF at) {
    QTest::touchEvent(&_window, _finger.get()).press(0, at.toPoint(), &_window);
    _step();
    QTest::touchEvent(&_window, _finger.get()).release(0, at.toPoint(), &_window);
    _step();
}

void Pointer::DoubleTap(QPointF at) {
    QTest::mouseDClick(&_window, Qt::LeftButton, {}, at.toPoint());
    _step();
}

void Pointer::Drag(QPointF from, QPointF to, int moves) {
    QTest::mousePress(&_window, Qt::LeftButton, {}, from.toPoint());
    _step();
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(&_window, (from + (to - from) * move / moves).toPoint(), 16);
        _step();
    }
    QTest::mouseRelease(&_window, Qt::LeftButton, {}, to.toPoint(), 16);
    _step();
}

void Pointer::Type(const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &_window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    _step();
}

void Pointer::Key(int key) {
    QTest::keyClick(&_window, Qt::Key(key));
    _step();
}

} // namespace e2e
