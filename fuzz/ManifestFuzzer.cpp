// The content manifest: every address it accepts must lead to a file inside the content folder.

#include "FuzzTarget.h"
#include "platform/assets/ContentManifest.h"

#include <QDir>

namespace {

const QString ContentDir = QStringLiteral("/content");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<assets::ContentManifest> manifest;
    try {
        manifest.emplace(assets::ContentManifest::Parse(ContentDir, fuzz::Text(data, size)));
    } catch (const assets::ManifestError&) {
        return 0;
    }
    for (const auto& entry : manifest->Entries()) {
        // Resolves ".." by text alone, without touching the disk: "/content/a/../../b" becomes
        // "/b".
        const QString path = QDir::cleanPath(manifest->FilePath(entry));
        // The slash matters: without it "/content2/x" would pass as inside.
        if (!path.startsWith(ContentDir + QLatin1Char('/'))) {
            fuzz::Fault("an address leads outside the content folder");
        }
        // Compares the entry's place and not its value, so two accepted entries with the same
        // address are a fault too.
        if (manifest->Find(entry.address) != &entry) {
            fuzz::Fault("an address does not find its own entry");
        }
    }
    return 0;
}
