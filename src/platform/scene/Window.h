#pragma once

#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <functional>
#include <memory>

namespace scene {

/// The game's one portrait window: an OpenGL Qt Quick window holding the scaled canvas and its scene.
///
/// The window draws only when something on it changed. While it ticks, it hands the frame clock the real time
/// passed, at the target frame rate.
class Window final : public QObject {
    Q_OBJECT

public:
    using Tick = std::function<void(Component::Seconds deltaTime)>;

    /// Chooses the graphics the window needs; call before the application object is made.
    static void PrepareGraphics();

    Window(const QString& contentRoot, QSize size);
    ~Window() override;

    Scene& GetScene() { return *_scene; }
    Canvas& GetCanvas() { return *_canvas; }
    QQuickWindow& Native() { return *_window; }

    void Show();
    /// Starts handing real frame time to `tick` at the target frame rate.
    void StartTicking(Tick tick);
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _framesPerSecond; }

    /// What the window shows now, drawn afresh.
    QImage Grab();

private:
    void OnTimer();

    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<Scene> _scene;
    Canvas* _canvas = nullptr;
    QTimer _ticker;
    QElapsedTimer _sinceLastTick;
    Tick _tick;
    int _framesPerSecond = 60;
};

} // namespace scene
