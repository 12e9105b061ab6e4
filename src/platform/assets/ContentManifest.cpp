/*
 * Turns the text of the content folder's manifest into a checked list of entries with an index by
 * address. Loading reads the file and passes its bytes to the parser, which checks each item by
 * itself before the constructor looks for repeated addresses across the list. Problems inside the
 * text throw at the spot that finds them, and the parser adds the manifest's path on the way out.
 * The path checks made while parsing look at the text alone; the check that follows links needs
 * the path to exist on disk.
 */
#include "platform/assets/ContentManifest.h"

#include "base/JsonErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace assets {

namespace {

constexpr const char* kManifestFile = "manifest.json";

// Gives the reason and the address only. Parse puts the file in front, so the full text reads like
// "content manifest <path>: asset 'MainMenu': no file".
[[noreturn]] void Fail(const std::string& address, const std::string& reason) {
    throw ManifestError(fmt::format("asset '{}': {}", address, reason));
}

/// The manifest's file as its errors name it.
std::string ManifestFile(const QString& contentDir) {
    return QDir(contentDir).filePath(QLatin1String(kManifestFile)).toStdString();
}

// Only the part after the last dot counts, in any case: "Gem.SVG" is a sprite, "gem.svg.txt" a
// text, and so is a name without a dot.
AssetKind KindFromFile(const std::string& file) {
    const QString suffix = QFileInfo(QString::fromStdString(file)).suffix().toLower();
    if (suffix == QLatin1String("qml")) {
        return AssetKind::Template;
    }
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("png")) {
        return AssetKind::Sprite;
    }
    return AssetKind::Text;
}

// A file path must name something below the content folder: relative, and not climbing out of it.
std::string CheckedFile(const std::string& address, const std::string& file) {
    if (file.empty()) {
        Fail(address, "no file");
    }
    const QString path = QString::fromStdString(file);
    // The colon has a test of its own because "C:/x" counts as a relative path outside Windows.
    // Refusing backslashes leaves '/' as the one separator that the checks below must handle.
    if (path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char('\0')) || QDir::isAbsolutePath(path) ||
        (path.size() > 1 && path[1] == QLatin1Char(':'))) {
        Fail(address, fmt::format("file '{}' is not a relative path inside the content folder", file));
    }
    // Cleaning comes before the test so that inner ".." steps are resolved: "a/../b" becomes "b"
    // and passes, "a/../../b" becomes "../b" and fails. "a/.." becomes ".", the content folder
    // itself, which is refused too.
    const QString clean = QDir::cleanPath(path);
    if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")) || clean == QLatin1String(".")) {
        Fail(address, fmt::format("file '{}' lies outside the content folder", file));
    }
    return clean.toStdString();
}

ManifestEntry ParseEntry(const nlohmann::json& item) {
    // The order of these tests matters: reading a missing key of a const object is undefined, and
    // get throws a library error on a value that is not text. The address comes first because
    // every later error names it.
    if (!item.is_object() || !item.contains("address") || !item["address"].is_string() ||
        item["address"].get<std::string>().empty()) {
        throw ManifestError("every asset needs an address text");
    }
    ManifestEntry entry;
    entry.address = item["address"].get<std::string>();
    if (!item.contains("file") || !item["file"].is_string()) {
        Fail(entry.address, "no file");
    }
    entry.file = CheckedFile(entry.address, item["file"].get<std::string>());
    entry.kind = KindFromFile(entry.file);
    if (item.contains("kind")) {
        // A kind that is not text and a text that names no kind both end up empty, and so share
        // one error.
        const auto kind = item["kind"].is_string() ? KindFromName(item["kind"].get<std::string>()) : std::nullopt;
        if (!kind) {
            Fail(entry.address, "unknown kind");
        }
        entry.kind = *kind;
    }
    // Runs after the override, so "kind": "sprite" on "a.txt" fails here, while an ".svg" listed
    // as a text passes.
    if (entry.kind == AssetKind::Sprite && KindFromFile(entry.file) != AssetKind::Sprite) {
        Fail(entry.address, "a sprite must be an .svg or .png file");
    }
    if (item.contains("labels")) {
        if (!item["labels"].is_array()) {
            Fail(entry.address, "labels must be a list of texts");
        }
        for (const auto& label : item["labels"]) {
            if (!label.is_string()) {
                Fail(entry.address, "labels must be a list of texts");
            }
            entry.labels.push_back(label.get<std::string>());
        }
    }
    return entry;
}

} // namespace

// The canonical path is built from the member, since the parameter has already been moved from;
// this relies on _contentDir being declared first. It is empty when the folder does not exist.
ContentManifest::ContentManifest(QString contentDir, std::vector<ManifestEntry> entries)
    : _contentDir(std::move(contentDir)), _canonicalContentDir(QFileInfo(_contentDir).canonicalFilePath()),
      _entries(std::move(entries)) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // The index stores positions, not pointers, so it stays right when the manifest is copied
        // or moved.
        if (!_byAddress.emplace(_entries[i].address, i).second) {
            Fail(_entries[i].address, "the address is listed twice");
        }
    }
}

ContentManifest ContentManifest::Load(const QString& contentDir) {
    QFile file(QDir(contentDir).filePath(QLatin1String(kManifestFile)));
    if (!file.open(QIODevice::ReadOnly)) {
        // Names the file itself, because this throw happens outside Parse.
        throw ManifestError(fmt::format("content manifest {}: cannot be read", file.fileName().toStdString()));
    }
    const QByteArray bytes = file.readAll();
    return Parse(contentDir, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ContentManifest ContentManifest::Parse(const QString& contentDir, std::string_view json) {
    // Every error names the manifest's file, so that an author sees where to look.
    try {
        nlohmann::json root;
        try {
            root = nlohmann::json::parse(json);
        } catch (const nlohmann::json::parse_error& error) {
            throw ManifestError(fmt::format("not JSON: {}", base::JsonErrorText(error)));
        }
        if (!root.is_object() || !root.contains("assets") || !root["assets"].is_array()) {
            throw ManifestError("not an object with a list \"assets\"");
        }
        std::vector<ManifestEntry> entries;
        entries.reserve(root["assets"].size());
        for (const auto& item : root["assets"]) {
            entries.push_back(ParseEntry(item));
        }
        // Built inside the try, so that a repeated address is reported with the file's name too.
        return ContentManifest(contentDir, std::move(entries));
    } catch (const ManifestError& error) {
        throw ManifestError(fmt::format("content manifest {}: {}", ManifestFile(contentDir), error.what()));
    }
}

const ManifestEntry* ContentManifest::Find(std::string_view address) const {
    const auto found = _byAddress.find(std::string(address));
    // Points into this manifest's own list, so the result must not outlive it.
    return found == _byAddress.end() ? nullptr : &_entries[found->second];
}

std::vector<const ManifestEntry*> ContentManifest::WithLabel(std::string_view label) const {
    std::vector<const ManifestEntry*> found;
    for (const auto& entry : _entries) {
        // An entry that repeats a label is still found once.
        if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) {
            found.push_back(&entry);
        }
    }
    return found;
}

QString ContentManifest::FilePath(const ManifestEntry& entry) const {
    return QDir(_contentDir).filePath(QString::fromStdString(entry.file));
}

bool ContentManifest::LiesInside(const QString& path) const {
    // The canonical path is empty for a path that does not exist, which therefore counts as
    // outside. The added '/' keeps a sibling out: "/data/content-old/a" does not start with
    // "/data/content/".
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && !_canonicalContentDir.isEmpty() &&
           canonical.startsWith(_canonicalContentDir + QLatin1Char('/'));
}

} // namespace assets
