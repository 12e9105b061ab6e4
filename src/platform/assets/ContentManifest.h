#pragma once

#include "platform/assets/AssetKind.h"

#include <QString>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace assets {

/// One addressable file (or folder, for an atlas) of the content folder.
struct ManifestEntry {
    std::string address;
    std::string file; ///< relative to the content folder, '/'-separated, never leaving it
    AssetKind kind = AssetKind::Text;
    std::vector<std::string> labels;
};

/// A manifest that can't be used, with the reason and the address at fault.
class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The list of what the content folder holds, by address; the only way an address becomes a file.
///
/// The file "manifest.json" at the root of the content folder:
/// {"assets": [{"address": "MainMenu", "file": "templates/MainMenu.qml", "labels": ["menu"]}, ...]}.
/// "kind" ("text", "sprite", "atlas", "template") may be left out where the file's ending tells it: ".qml" is a
/// template, ".svg" and ".png" a sprite, anything else a text; an atlas (a folder of sprites) always names it.
class ContentManifest {
public:
    /// Reads "manifest.json" of the content folder; throws ManifestError.
    static ContentManifest Load(const QString& contentDir);
    /// Reads a manifest text for the given content folder; throws ManifestError.
    static ContentManifest Parse(const QString& contentDir, std::string_view json);

    const std::vector<ManifestEntry>& Entries() const { return _entries; }

    /// The entry of an address, or none.
    const ManifestEntry* Find(std::string_view address) const;
    /// The entries that carry a label, in manifest order.
    std::vector<const ManifestEntry*> WithLabel(std::string_view label) const;

    /// Where an entry's file lies on disk.
    QString FilePath(const ManifestEntry& entry) const;
    /// Whether an existing path still lies inside the content folder once links are followed.
    bool LiesInside(const QString& path) const;

private:
    ContentManifest(QString contentDir, std::vector<ManifestEntry> entries);

    QString _contentDir;
    QString _canonicalContentDir;
    std::vector<ManifestEntry> _entries;
    std::unordered_map<std::string, std::size_t> _byAddress;
};

} // namespace assets
