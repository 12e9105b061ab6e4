#pragma once

#include <QString>
#include <QUrl>

namespace scene {

/// What the game asks of the device beyond its window: its data folder and the opening of web pages.
class Device {
public:
    /// Where the game keeps its files: the folder chosen at start, else the user's standard data folder. Made when
    /// missing.
    static QString DataFolder();
    static void SetDataFolder(const QString& folder);

    /// Opens a web page (http or https only) in the device's browser; any other kind of address is refused and
    /// logged, since one could start a program. Answers whether the page was handed on.
    static bool OpenUrl(const QUrl& url);
};

} // namespace scene
