// A background picture and two animated characters, one happy and one talking, redrawn frame after frame in a
// 540x960 window.
// Each iteration is one whole frame: animation step, scene graph sync, both skeletons drawn, swap.
#include "platform/skeleton/quick/SkeletonItem.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr const char* Stage = R"(
import QtQuick
import Matinee.Skeleton
Item {
    width: 540; height: 960
    Image { anchors.fill: parent; source: "file://%1/bench/skeleton/foyer.svg"; sourceSize: Qt.size(540, 960) }
    SkeletonItem {
        objectName: "left"; x: -60; y: 380; width: 390; height: 520; playing: false
        source: "%1/content/characters/rig/rig.json"; skins: ["hair/long"]
    }
    SkeletonItem {
        objectName: "right"; x: 230; y: 380; width: 390; height: 520; playing: false
        source: "%1/content/characters/rig/rig.json"; skins: ["top/hoodie"]
    }
}
)";

void RenderOneFrame(QQuickWindow& window) {
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    window.update();
    while (!swapped) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QObject::disconnect(connection);
}

void StageFrame(benchmark::State& state) {
    QQuickWindow window;
    window.resize(540, 960);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QString::fromUtf8(Stage).arg(QString::fromUtf8(MATINEE_SOURCE_DIR)).toUtf8(), QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (root == nullptr) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    root->setParentItem(window.contentItem());
    auto* left = root->findChild<skeleton::SkeletonItem*>("left");
    auto* right = root->findChild<skeleton::SkeletonItem*>("right");
    const bool characters = state.range(0) != 0;
    left->setVisible(characters);
    right->setVisible(characters);
    right->SetAnimation(1, "talk", true);
    left->SetLayerWeight(left->FindLayer("happy"), 1);
    window.show();
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        RenderOneFrame(window);
    }
    if (const char* shot = std::getenv("STAGE_SCREENSHOT")) {
        window.grabWindow().save(QString::fromUtf8(shot));
    }
    for (auto _ : state) {
        left->Advance(1.0 / 60);
        right->Advance(1.0 / 60);
        RenderOneFrame(window);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    delete root;
}
// 0: the background alone, for comparison; 1: with both characters.
BENCHMARK(StageFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0"); // a frame as soon as one is asked for, not at the next display tick
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0); // measure drawing, not the display's refresh
    QSurfaceFormat::setDefaultFormat(format);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    skeleton::SkeletonItem::RegisterQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
