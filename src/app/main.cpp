#include "app/Options.h"
#include "base/Log.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char* argv[]) {
    base::log::InitToStandardError();
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const auto parsed = app::ParseOptions(arguments);
    if (const auto* error = std::get_if<app::OptionsError>(&parsed)) {
        std::fprintf(stderr, "matinee: %s\n", qPrintable(error->message));
        return 2;
    }
    const auto& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::fputs(qPrintable(app::OptionsHelp()), stdout);
        return 0;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.setColor(QColor(0x1c, 0x12, 0x26));
    window.resize(options.windowSize);
    window.show();
    return QGuiApplication::exec();
}
