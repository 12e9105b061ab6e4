#pragma once

#include "platform/assets/AssetSystem.h"
#include "platform/assets/LoadOperation.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>

namespace assets::test {

/// A content folder made in place: files, pictures and a manifest written by the test.
class ContentFolder {
public:
    ContentFolder();

    QString Path() const { return _dir.path(); }
    void Write(const QString& file, const QByteArray& bytes) const;
    /// A PNG of the given size, filled with one colour.
    void WritePng(const QString& file, int width, int height) const;
    /// An SVG drawing of the given declared size.
    void WriteSvg(const QString& file, int width, int height) const;
    void WriteManifest(const std::string& assetsJson) const;

private:
    QTemporaryDir _dir;
};

/// Runs Qt's events and the main loop's queue until the condition holds, for at most a few seconds; answers
/// whether it came to hold.
bool RunUntil(const std::function<bool()>& condition);

/// Runs the loops until the load is done.
bool WaitFor(const LoadOperation& operation);

} // namespace assets::test
