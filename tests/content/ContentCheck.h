#pragma once

#include "platform/assets/ContentManifest.h"
#include "platform/script/IScriptSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Script texts by address, as the story's engine reads them: "School_E1_Part1" and its translations
/// "es/School_E1_Part1".
class ManifestScripts final : public script::IScriptSource {
public:
    explicit ManifestScripts(const assets::ContentManifest& manifest) : _manifest(manifest) {}
    std::optional<std::string> Find(std::string_view name, std::string_view locale) override;
    std::string FileOf(std::string_view name, std::string_view locale) override;

private:
    const assets::ContentManifest& _manifest;
};

/// Loads a content folder the way the game does (manifest, catalogue through the rules loader, every story's stage,
/// every script through the script engine, every skeleton through the skeleton reader) and lists what an author got
/// wrong: whatever the game's own loaders refuse or log (the manifest, the terms, the settings, every asset, the
/// catalogue, the stage files, the scripts), a jump to nowhere, or an address, term, skin, emotion, paid answer,
/// decision or hint that does not exist. Needs a running Qt application with the game's types registered.
class ContentCheck {
public:
    /// Every problem found, one line each, naming the file or the script and its line.
    static std::vector<std::string> Run(const std::string& contentDir);

    /// The content folder that the game's content test checks: the project's own unless the test's command line
    /// names another with "--content DIR".
    static std::string FolderUnderTest();
    static void SetFolderUnderTest(std::string folder);
};

} // namespace content
