#pragma once

#include "platform/scene/Window.h"

#include <QQmlComponent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace scene::testing {

/// A shown window over the real theme, and templates written for the test at hand.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture();

    Scene& GetScene() { return window->GetScene(); }
    Canvas& GetCanvas() { return window->GetCanvas(); }

    /// Writes `source` as the template `name` and compiles it.
    std::unique_ptr<QQmlComponent> Template(const QString& name, const QByteArray& source);
    QQuickItem* Make(const QString& name, const QByteArray& source, QQuickItem* parent = nullptr);

    /// Handles what Qt has queued, then advances the frame clock by one frame of `seconds`.
    void Step(double seconds = 1.0 / 60);
    /// Lets the window draw what changed.
    void Draw();
    /// The window position of an item's centre.
    QPoint CentreOf(const QQuickItem& item) const;

    static QString ContentRoot();

    QTemporaryDir folder;
    std::unique_ptr<Window> window;
};

} // namespace scene::testing
