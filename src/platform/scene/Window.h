#pragma once

#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <memory>

namespace scene {

/// The game's one portrait window: an OpenGL Qt Quick window holding the scaled canvas and its scene.
///
/// The window draws only when something on it changed. While it ticks, it hands the frame clock the real time
/// passed, at the target frame rate; while the clock has nothing to do before a later delay, or at all, it sleeps
/// until then or until work arrives.
class Window final : public QObject {
    Q_OBJECT

public:
    /// Chooses the graphics the window needs; call before the application object is made.
    static void PrepareGraphics();

    Window(const QString& contentRoot, QSize size, base::FrameClock& clock = base::FrameClock::Main());
    ~Window() override;

    Scene& GetScene() { return *_scene; }
    Canvas& GetCanvas() { return *_canvas; }
    QQuickWindow& Native() { return *_window; }

    void Show();
    /// Starts advancing the frame clock in real time at the target frame rate, and running work posted to the
    /// main loop as soon as it arrives.
    void StartTicking();
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _framesPerSecond; }
    /// Turns the content to a portrait or landscape screen; a desktop window has no device to rotate, so it takes
    /// the turned shape instead and the canvas fits itself to it.
    void SetOrientation(Qt::ScreenOrientation orientation);
    Qt::ScreenOrientation Orientation() const { return _window->contentOrientation(); }

    /// What the window shows now, drawn afresh.
    QImage Grab();

private:
    void OnTimer();
    void SleepIfIdle();
    void WakeClock();

    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<Scene> _scene;
    Canvas* _canvas = nullptr;
    QTimer _ticker;
    QElapsedTimer _sinceLastTick;
    base::FrameClock& _clock;
    bool _ticking = false;
    int _framesPerSecond = 60;
};

} // namespace scene
