/*
 * Builds throwaway content folders on disk for the asset tests and runs the event loops until a
 * load ends. The folder lasts as long as its object, because QTemporaryDir deletes it on
 * destruction. A file that cannot be written throws, so the test stops at its setup and not at a
 * puzzling load error later.
 */
#include "ContentFolder.h"

#include "base/MainLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <stdexcept>

namespace assets::test {

ContentFolder::ContentFolder() {
    if (!_dir.isValid()) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

void ContentFolder::Write(const QString& file, const QByteArray& bytes) const {
    const QString path = QDir(Path()).filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void ContentFolder::WritePng(const QString& file, int width, int height) const {
    const QString path = QDir(Path()).filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(200, 80, 60));
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// Both markers occur twice, and arg() replaces all occurrences of the lowest one left, so two
// calls fill four places.
void ContentFolder::WriteSvg(const QString& file, int width, int height) const {
    Write(file, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                               "<rect width=\"%1\" height=\"%2\" fill=\"#f3e6d0\"/></svg>")
                    .arg(width)
                    .arg(height)
                    .toUtf8());
}

// Takes the bare array: "[]" is written as {"assets": []}.
void ContentFolder::WriteManifest(const std::string& assetsJson) const {
    Write(QStringLiteral("manifest.json"), QByteArray::fromStdString("{\"assets\": " + assetsJson + "}"));
}

bool RunUntil(const std::function<bool()>& condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) {
        // Qt's events and the main loop's queue are separate, so each round serves both.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(5));
    }
    // Asked once more, so a condition met in the last round still counts.
    return condition();
}

bool WaitFor(const LoadOperation& operation) {
    return RunUntil([&] { return operation.IsDone(); });
}

} // namespace assets::test
