// The yardstick for the game's figures: a bare 540x960 Qt Quick window showing one picture, on the same graphics
// and render loop as the game. It reports its first frame, then sits idle for a while and reports its processor
// share and peak memory, then fades its picture to and fro for a while, so that every frame is drawn anew, and
// reports the busy time of those frames and its processor share meanwhile: what drawing one full window every
// frame costs on this machine at this moment.
#include "FrameMeter.h"
#include "ProcessProbe.h"
#include "base/Log.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr auto SettleTime = std::chrono::seconds(1);
constexpr auto IdleTime = std::chrono::seconds(10);
constexpr auto DrawingTime = std::chrono::seconds(10);

constexpr const char* WindowQml = R"(
import QtQuick
Window {
    width: 540; height: 960; visible: true
    property url picture
    property bool drawing: false
    Image {
        anchors.fill: parent; source: picture; sourceSize: Qt.size(540, 960)
        SequentialAnimation on opacity {
            running: drawing; loops: Animation.Infinite
            NumberAnimation { to: 0.8; duration: 500 }
            NumberAnimation { to: 1; duration: 500 }
        }
    }
}
)";

} // namespace

int main(int argc, char* argv[]) {
    bench::ProcessProbe::SecondsSinceLaunch(); // pins the start when the runner gave none
    base::log::InitToStandardError();
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_window PICTURE\n");
        return 2;
    }
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(WindowQml, QUrl());
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("picture"), QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1]))}}));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        std::fprintf(stderr, "bare_window: %s\n", qPrintable(component.errorString()));
        return 1;
    }

    bench::FrameMeter frames(*window);
    std::optional<bench::CpuMeter> idle;
    std::optional<bench::CpuMeter> drawing;
    const auto draw = [window, &frames, &drawing] {
        frames.StartRecording();
        window->setProperty("drawing", true);
        drawing.emplace();
        QTimer::singleShot(DrawingTime, [&frames, &drawing] {
            frames.StopRecording();
            bench::ProcessProbe::Report("drawing_cpu_percent", drawing->Percent());
            bench::ProcessProbe::Report("frame_p99_ms",
                                        bench::FrameMeter::Percentile(frames.FrameMilliseconds(), 0.99));
            QCoreApplication::quit();
        });
    };
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&idle, draw] {
            bench::ProcessProbe::Report("first_frame_s", bench::ProcessProbe::SecondsSinceLaunch());
            QTimer::singleShot(SettleTime, [&idle, draw] {
                idle.emplace();
                QTimer::singleShot(IdleTime, [&idle, draw] {
                    bench::ProcessProbe::Report("menu_idle_cpu_percent", idle->Percent());
                    bench::ProcessProbe::Report("menu_peak_memory_mb", bench::ProcessProbe::PeakMemoryMegabytes());
                    draw();
                });
            });
        },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
