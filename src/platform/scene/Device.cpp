/*
 * Answers the data folder from one setting shared by the whole process, and passes web addresses
 * to the desktop. The folder is worked out again on each request, so a later choice affects only
 * the answers after it.
 */
#include "platform/scene/Device.h"

#include "base/Log.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

namespace scene {
namespace {

QString& ChosenDataFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString Device::DataFolder() {
    QString folder = ChosenDataFolder();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // Makes missing parent folders too and leaves an existing folder as it is, so repeating it on
    // each call does no harm.
    QDir().mkpath(folder);
    return folder;
}

void Device::SetDataFolder(const QString& folder) {
    ChosenDataFolder() = folder;
}

bool Device::OpenUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        base::log::Warning("[Device:OpenUrl] refused to open '{}': only web pages are opened",
                           url.toString().toStdString());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace scene
