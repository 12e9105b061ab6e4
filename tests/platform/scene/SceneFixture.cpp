#include "SceneFixture.h"

#include "base/FrameClock.h"

#include <QFile>
#include <QTest>

namespace scene::testing {

QString SceneFixture::ContentRoot() {
    return qEnvironmentVariable("MATINEE_SOURCE_DIR") + QStringLiteral("/content");
}

SceneFixture::SceneFixture() : window(std::make_unique<Window>(ContentRoot(), QSize(540, 960))) {
    base::FrameClock::Main().Reset();
    window->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window->Native()));
}

std::unique_ptr<QQmlComponent> SceneFixture::Template(const QString& name, const QByteArray& source) {
    const QString path = folder.filePath(name + QStringLiteral(".qml"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(source);
    file.close();
    return GetScene().LoadTemplate(QUrl::fromLocalFile(path));
}

QQuickItem* SceneFixture::Make(const QString& name, const QByteArray& source, QQuickItem* parent) {
    auto compiled = Template(name, source);
    return GetScene().Instantiate(*compiled, parent);
}

void SceneFixture::Step(double seconds) {
    // What Qt queued (such as the start of an animation) is handled as the program's loop would, without waiting;
    // that includes deleting what Qt's own items let go of, which a loop of processEvents alone never does.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    base::FrameClock::Main().Advance(
        std::chrono::duration_cast<base::FrameClock::Duration>(std::chrono::duration<double>(seconds)));
}

void SceneFixture::Draw() {
    QCoreApplication::processEvents();
    window->Grab();
}

QPoint SceneFixture::CentreOf(const QQuickItem& item) const {
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

} // namespace scene::testing
