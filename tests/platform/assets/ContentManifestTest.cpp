/*
 * Checks how a manifest's JSON becomes typed entries, which entries are refused, and that loading
 * stays inside the content folder. The first two tests parse text in memory and touch no files.
 * The later ones go through AssetSystem, whose loads end only while the loops run, so each load is
 * followed by WaitFor before its error is read.
 */
#include "platform/assets/ContentManifest.h"

#include "ContentFolder.h"
#include "platform/assets/AssetSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace assets::test {
namespace {

// The first three entries name no kind, so theirs comes from the ending: .qml, .svg and .json. A
// folder has no ending to go by, so the atlas states its kind.
TEST(ContentManifestTest, TellsKindsFromFileEndingsAndKeepsLabels) {
    const auto manifest = ContentManifest::Parse("content", R"({"assets": [
        {"address": "MainMenu", "file": "templates/MainMenu.qml", "labels": ["menu", "ground"]},
        {"address": "ticket", "file": "art/./ticket.svg"},
        {"address": "MetaConfig.json", "file": "MetaConfig.json", "labels": ["ground"]},
        {"address": "ShopAtlas", "file": "art/shop", "kind": "atlas"}
    ]})");
    EXPECT_EQ(manifest.Find("MainMenu")->kind, AssetKind::Template);
    EXPECT_EQ(manifest.Find("ticket")->kind, AssetKind::Sprite);
    // The path is stored normalised: "art/./ticket.svg" loses its "." step.
    EXPECT_EQ(manifest.Find("ticket")->file, "art/ticket.svg");
    EXPECT_EQ(manifest.Find("MetaConfig.json")->kind, AssetKind::Text);
    EXPECT_EQ(manifest.Find("ShopAtlas")->kind, AssetKind::SpriteAtlas);
    EXPECT_EQ(manifest.Find("templates/MainMenu.qml"), nullptr) << "a path is not an address";
    // Matches come back in the manifest's order, which the indexed checks below rely on; the size
    // is asserted first so that they stay in range.
    const auto ground = manifest.WithLabel("ground");
    ASSERT_EQ(ground.size(), 2U);
    EXPECT_EQ(ground[0]->address, "MainMenu");
    EXPECT_EQ(ground[1]->address, "MetaConfig.json");
}

// Each case must throw ManifestError with the given fragment in its text, so an entry refused for
// the wrong reason fails too.
TEST(ContentManifestTest, RejectsEntriesThatCannotBeUsed) {
    struct Case {
        std::string entry;
        std::string message;
    };
    // A path is judged by where it ends up, not by how it starts: "art/../../secret.txt" enters
    // art, returns to the content folder and then climbs above it. "." stays at the folder itself
    // and is refused as well.
    const std::vector<Case> cases{
        {R"({"address": "A", "file": "../secret.txt"})", "asset 'A': file '../secret.txt' lies outside"},
        {R"({"address": "A", "file": "art/../../secret.txt"})", "lies outside the content folder"},
        {R"({"address": "A", "file": "/etc/hosts"})", "is not a relative path"},
        {R"({"address": "A", "file": "C:/secret.txt"})", "is not a relative path"},
        {R"({"address": "A", "file": "art\\x.svg"})", "is not a relative path"},
        {R"({"address": "A", "file": "."})", "lies outside"},
        {R"({"address": "A"})", "asset 'A': no file"},
        {R"({"file": "x.txt"})", "every asset needs an address"},
        {R"({"address": "A", "file": "a.txt", "kind": "sound"})", "asset 'A': unknown kind"},
        {R"({"address": "A", "file": "a.txt", "kind": "sprite"})", "must be an .svg or .png"},
        {R"({"address": "A", "file": "a.txt", "labels": "one"})", "labels must be a list"},
        {R"({"address": "A", "file": "a.txt"}, {"address": "A", "file": "b.txt"})",
         "asset 'A': the address is listed twice"},
    };
    for (const auto& [entry, message] : cases) {
        try {
            ContentManifest::Parse("content", "{\"assets\": [" + entry + "]}");
            // Reached only when Parse returned without throwing.
            ADD_FAILURE() << "accepted " << entry;
        } catch (const ManifestError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // The first text is valid JSON with the wrong top level, the second is not JSON at all; both
    // must end in the same error type.
    EXPECT_THROW(ContentManifest::Parse("content", "[]"), ManifestError);
    EXPECT_THROW(ContentManifest::Parse("content", "{not json"), ManifestError);
}

// Both manifest paths look harmless as text, so the manifest loads; the way out shows only once
// the links are followed, when the asset is loaded. One link is an asset's own file, the other a
// picture inside an atlas folder.
TEST(ContentManifestTest, AFileThatLinksOutOfTheContentFolderDoesNotLoad) {
    ContentFolder outside;
    outside.Write("secret.txt", "private");
    ContentFolder content;
    ASSERT_TRUE(QFile::link(outside.Path() + "/secret.txt", content.Path() + "/linked.txt"));
    QDir().mkpath(content.Path() + "/art");
    outside.WriteSvg("gem.svg", 4, 4);
    ASSERT_TRUE(QFile::link(outside.Path() + "/gem.svg", content.Path() + "/art/gem.svg"));
    content.WriteManifest(R"([{"address": "Linked", "file": "linked.txt"},
                              {"address": "Atlas", "file": "art", "kind": "atlas"}])");
    AssetSystem system(ContentManifest::Load(content.Path()));

    const auto linked = system.Load("Linked");
    ASSERT_TRUE(WaitFor(linked));
    EXPECT_EQ(linked.Error(), "asset 'Linked': its file 'linked.txt' lies outside the content folder");
    const auto atlas = system.Load("Atlas");
    ASSERT_TRUE(WaitFor(atlas));
    EXPECT_EQ(atlas.Error(), "asset 'Atlas': a sprite of 'art' lies outside the content folder");
}

// Every address the game's content lists must lead to a file that loads; templates are compiled by the scene's
// tests, with the scene's types registered.
TEST(ContentManifestTest, TheGamesContentLoadsByEveryAddress) {
    const QString contentDir = QDir(qEnvironmentVariable("MATINEE_SOURCE_DIR")).filePath("content");
    AssetSystem system(ContentManifest::Load(contentDir));
    for (const auto& entry : system.Manifest().Entries()) {
        // A template is checked for its file alone, because compiling it here would need types
        // that this test does not register.
        if (entry.kind == AssetKind::Template) {
            EXPECT_TRUE(QFileInfo::exists(system.Manifest().FilePath(entry))) << entry.address;
            continue;
        }
        const auto operation = system.Load(entry.address);
        // Stops at the first load that hangs, since each one uses up the whole time limit of
        // WaitFor.
        ASSERT_TRUE(WaitFor(operation)) << entry.address;
        EXPECT_FALSE(operation.Failed()) << operation.Error();
    }
}

} // namespace
} // namespace assets::test
