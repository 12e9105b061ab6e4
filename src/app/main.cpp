#include "app/Options.h"
#include "base/Log.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Window.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

/// The project's content folder, found beside the build folder that holds the program.
QString DefaultContentFolder() {
    QDir folder(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        if (folder.exists(QStringLiteral("content/theme/qmldir"))) {
            return folder.filePath(QStringLiteral("content"));
        }
        folder.cdUp();
    }
    return QDir::current().filePath(QStringLiteral("content"));
}

} // namespace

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
    scene::Window::PrepareGraphics();
    QGuiApplication application(argc, argv);
    scene::QmlTypes::Register();
    const QString contentFolder = options.contentDir.isEmpty() ? DefaultContentFolder() : options.contentDir;
    scene::Window window(contentFolder, options.windowSize);
    window.Show();
    window.StartTicking();
    return QGuiApplication::exec();
}
