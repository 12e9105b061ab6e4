#include "platform/scene/Window.h"

#include "base/MainLoop.h"

#include <QQmlComponent>
#include <QSGRendererInterface>
#include <chrono>

namespace scene {
namespace {

/// The colour behind the canvas, read from the theme so that it is written down only there.
QColor ThemeBackground(Scene& scene) {
    QQmlComponent probe(&scene.Engine());
    probe.setData("import QtQuick\nimport theme\nQtObject { property color value: Theme.ink }", QUrl());
    std::unique_ptr<QObject> object(probe.create());
    if (object == nullptr) {
        qWarning("%s", qPrintable(probe.errorString()));
    }
    return object == nullptr ? QColor(Qt::black) : object->property("value").value<QColor>();
}

} // namespace

void Window::PrepareGraphics() {
    // Everything, drawing included, runs on the main loop.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

Window::Window(const QString& contentRoot, QSize size, base::FrameClock& clock)
    : _window(std::make_unique<QQuickWindow>()), _scene(std::make_unique<Scene>(contentRoot, clock)), _clock(clock) {
    _window->setTitle(QStringLiteral("Matinee"));
    _window->resize(size);
    _window->setColor(ThemeBackground(*_scene));
    _canvas = new Canvas(*_scene, _window->contentItem());
    _scene->SetRoot(_canvas);
    _canvas->FitTo(size);
    // A new size moves what the scene places each frame, so it gets a frame even if the clock sleeps.
    connect(_window.get(), &QWindow::widthChanged, this, [this] {
        _canvas->FitTo(_window->size());
        _clock.RequestFrame();
    });
    connect(_window.get(), &QWindow::heightChanged, this, [this] {
        _canvas->FitTo(_window->size());
        _clock.RequestFrame();
    });
    _ticker.setTimerType(Qt::PreciseTimer);
    connect(&_ticker, &QTimer::timeout, this, &Window::OnTimer);
    _clock.SetOnWork([this] { WakeClock(); });
}

Window::~Window() {
    _clock.SetOnWork({});
    _clock.Wake();
    _ticker.stop();
    if (_ticking) {
        base::MainLoop::Main().SetWakeUp({});
    }
    _scene.reset();
    delete _canvas;
    _canvas = nullptr;
}

void Window::Show() {
    _window->show();
}

void Window::StartTicking() {
    _ticking = true;
    base::MainLoop::Main().SetWakeUp([this] {
        QMetaObject::invokeMethod(
            this, [] { base::MainLoop::Main().Drain(); }, Qt::QueuedConnection);
    });
    _sinceLastTick.start();
    SetTargetFrameRate(_framesPerSecond);
}

void Window::SetTargetFrameRate(int framesPerSecond) {
    _framesPerSecond = std::clamp(framesPerSecond, 1, 240);
    if (_ticking) {
        _ticker.setSingleShot(false);
        _ticker.start(1000 / _framesPerSecond);
    }
}

void Window::WakeClock() {
    if (!_ticking || !_clock.Sleeping()) {
        return;
    }
    _clock.Wake();
    _sinceLastTick.restart();
    SetTargetFrameRate(_framesPerSecond);
}

void Window::SleepIfIdle() {
    const std::chrono::milliseconds frame(1000 / _framesPerSecond);
    const auto next = _clock.UntilNextWork();
    if (next && *next <= frame) {
        return;
    }
    // Nothing moves until the next delay falls due or an event brings work, so no tick is wasted on the wait.
    _clock.Sleep([this] { return std::chrono::nanoseconds(_sinceLastTick.nsecsElapsed()); });
    _ticker.stop();
    if (next) {
        _ticker.setSingleShot(true);
        _ticker.start(std::chrono::ceil<std::chrono::milliseconds>(*next));
    }
}

void Window::SetOrientation(Qt::ScreenOrientation orientation) {
    _window->reportContentOrientationChange(orientation);
    const QSize size = _window->size();
    const bool landscape = orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
    if (landscape == (size.width() < size.height())) {
        _window->resize(size.transposed());
    }
}

void Window::OnTimer() {
    if (_clock.Sleeping()) {
        // Woken at a delay's deadline: the time slept is already on the clock.
        _clock.Wake();
        _sinceLastTick.restart();
        _ticker.setSingleShot(false);
        _ticker.start(1000 / _framesPerSecond);
        _clock.Advance(base::FrameClock::Duration::zero());
        SleepIfIdle();
        return;
    }

    const auto passed = std::chrono::nanoseconds(_sinceLastTick.nsecsElapsed());
    _sinceLastTick.restart();
    _clock.Advance(std::chrono::duration_cast<base::FrameClock::Duration>(passed));
    SleepIfIdle();
}

QImage Window::Grab() {
    return _window->grabWindow();
}

} // namespace scene
