/*
 * Loads real files from a temporary content folder through AssetSystem and checks results, error
 * texts and reference counts. Each test gets the same folder and manifest, which mix good assets
 * with ones that must fail in a particular way. Loads are asynchronous: a test starts one, waits
 * with WaitFor and then reads the operation. Each successful load holds one reference per asset
 * until Release or Abandon gives it back, and most of the tests follow those counts.
 */
#include "platform/assets/AssetSystem.h"

#include "ContentFolder.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Template.h"
#include "platform/assets/TextAsset.h"

#include <QFile>
#include <QQmlEngine>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace assets::test {
namespace {

class AssetSystemTest : public testing::Test {
protected:
    AssetSystemTest() {
        content.Write("MetaConfig.json", R"({"stories": []})");
        content.WriteSvg("art/ticket.svg", 120, 80);
        content.WritePng("art/popcorn.png", 16, 12);
        content.Write("templates/Card.qml", "import QtQml\nQtObject { property string title: \"card\" }\n");
        // Deliberately invalid QML: the file can be read but does not compile, which is a
        // different failure from a missing file.
        content.Write("templates/Broken.qml", "import QtQml\nQtObject { this is not qml }\n");
        content.WriteSvg("art/shop/gem.svg", 40, 40);
        content.WritePng("art/shop/coin.png", 8, 8);
        // Lies in the atlas folder to show that files which are not pictures are left out of the
        // atlas.
        content.Write("art/shop/notes.txt", "not a sprite");
        content.Write("art/garbled.png", "no picture here");
        // The order of entries matters, because label loads return assets in it. The last four
        // carry no label, so they fail only when asked for by address. art/none.svg is never
        // written, and the last two entries claim a kind that does not match what is on disk.
        content.WriteManifest(R"([
            {"address": "MetaConfig.json", "file": "MetaConfig.json", "labels": ["EP1Init"]},
            {"address": "hard_currency", "file": "art/ticket.svg", "labels": ["EP1Init", "EP1"]},
            {"address": "soft_currency", "file": "art/popcorn.png", "labels": ["EP1"]},
            {"address": "Card", "file": "templates/Card.qml", "labels": ["EP1"]},
            {"address": "Broken", "file": "templates/Broken.qml", "labels": ["EP2"]},
            {"address": "ShopAtlas", "file": "art/shop", "kind": "atlas", "labels": ["EP2"]},
            {"address": "Missing", "file": "art/none.svg"},
            {"address": "Garbled", "file": "art/garbled.png"},
            {"address": "FileAtlas", "file": "art/ticket.svg", "kind": "atlas"},
            {"address": "FolderText", "file": "art/shop", "kind": "text"}
        ])");
        system = std::make_unique<AssetSystem>(ContentManifest::Load(content.Path()), &engine);
    }

    // Waits for a load that must succeed. The reference it takes stays after the returned
    // operation is dropped, so a test that counts references has to release it. EXPECT is used
    // because gtest's fatal assertions need a function returning void.
    LoadOperation Loaded(const std::string& address) {
        auto operation = system->Load(address);
        EXPECT_TRUE(WaitFor(operation)) << address;
        EXPECT_FALSE(operation.Failed()) << operation.Error();
        return operation;
    }

    // The order of these members matters: the system is destroyed first, while the engine it
    // points to and the folder it reads still exist.
    ContentFolder content;
    QQmlEngine engine;
    std::unique_ptr<AssetSystem> system;
};

TEST_F(AssetSystemTest, LoadsEveryKindByAddressAndCountsItsBytes) {
    const auto text = Loaded("MetaConfig.json");
    EXPECT_EQ(text.Result<TextAsset>()->Text(), R"({"stories": []})");
    // The JSON text is 15 bytes long, and a finished load reports all of them as read.
    EXPECT_EQ(text.Status(), (DownloadStatus{15, 15, true}));

    const auto vector = Loaded("hard_currency").Result<Sprite>();
    ASSERT_NE(vector, nullptr);
    EXPECT_TRUE(vector->IsVector());
    EXPECT_EQ(vector->Size(), QSize(120, 80));
    EXPECT_EQ(vector->Image().size(), QSize(120, 80));
    // A vector sprite can be drawn at any size; here it is rendered at twice its natural 120 by
    // 80.
    EXPECT_EQ(vector->Render(QSize(240, 160)).size(), QSize(240, 160));

    const auto bitmap = Loaded("soft_currency").Result<Sprite>();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_FALSE(bitmap->IsVector());
    EXPECT_EQ(bitmap->Image().pixelColor(3, 3), QColor(200, 80, 60));

    const auto card = Loaded("Card").Result<Template>();
    ASSERT_NE(card, nullptr);
    // QQmlComponent::create hands the object to its caller, so the test has to delete it.
    std::unique_ptr<QObject> created(card->Component().create());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->property("title").toString(), "card");

    const auto atlas = Loaded("ShopAtlas");
    const auto sheet = atlas.Result<SpriteAtlas>();
    ASSERT_NE(sheet, nullptr);
    // Names drop the file extension and come out sorted: gem was written first, yet coin leads.
    EXPECT_EQ(sheet->SpriteNames(), (std::vector<std::string>{"coin", "gem"}));
    EXPECT_EQ(sheet->FindSprite("gem")->Size(), QSize(40, 40));
    EXPECT_EQ(sheet->FindSprite("notes"), nullptr);
    // Only the two pictures count towards the atlas's bytes; notes.txt adds nothing.
    const auto atlasBytes =
        QFile(content.Path() + "/art/shop/gem.svg").size() + QFile(content.Path() + "/art/shop/coin.png").size();
    EXPECT_EQ(atlas.Status(), (DownloadStatus{atlasBytes, atlasBytes, true}));
}

TEST_F(AssetSystemTest, OneLoadOneReferenceAndTheLastReleaseUnloads) {
    auto first = system->Load<Sprite>("hard_currency");
    auto second = system->Load<Sprite>("hard_currency"); // joins the read in flight
    EXPECT_FALSE(first.IsDone());
    // References are counted when a load is asked for, not when it finishes, so both show while
    // the read is still running.
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 2);
    ASSERT_TRUE(WaitFor(first) && WaitFor(second));
    const auto sprite = first.Result<Sprite>();
    EXPECT_EQ(second.Result<Sprite>(), sprite);

    auto third = system->Load<Sprite>("hard_currency");
    EXPECT_FALSE(third.IsDone()) << "a resident asset still completes on a later turn";
    ASSERT_TRUE(WaitFor(third));
    EXPECT_EQ(third.Result<Sprite>(), sprite);
    EXPECT_EQ(third.Status(), (DownloadStatus{0, 0, true})) << "nothing left to read";
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 3);

    // Three loads gave three references. Two releases leave 1, the third unloads the sprite, and a
    // fourth has nothing to give back and throws.
    Release(*sprite);
    Release(*sprite);
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 1);
    Release(*sprite);
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 0);
    EXPECT_THROW(Release(*sprite), std::logic_error);

    const auto reloaded = Loaded("hard_currency").Result<Sprite>();
    // The old sprite object is still alive here, so a different pointer proves that a new one was
    // made.
    EXPECT_NE(reloaded, sprite) << "unloaded, so read again";
    EXPECT_THROW(Release(*sprite), std::logic_error) << "a stale asset holds no reference of the new one";
    Release(*reloaded);
}

// Whoever steps the frames by hand waits on this, so that a load lands on the same frame every time.
TEST_F(AssetSystemTest, IsLoadingUntilEveryReadAndCompilationHasHandedOver) {
    EXPECT_FALSE(system->IsLoading());
    // EP1 covers two pictures and a template, so both reading and QML compilation have to finish
    // before IsLoading turns false.
    const auto pictureAndTemplate = system->LoadByLabel("EP1");
    EXPECT_TRUE(system->IsLoading());
    ASSERT_TRUE(WaitFor(pictureAndTemplate));
    EXPECT_FALSE(system->IsLoading());

    // Card is still referenced by the label load above, so this load needs no file and does not
    // count as loading, even though it completes on a later turn.
    const auto resident = system->Load("Card");
    EXPECT_FALSE(system->IsLoading()) << "nothing left to read";
    const auto missing = system->Load("Missing");
    EXPECT_TRUE(system->IsLoading()) << "a failure, too, is handed over on a later turn";
    ASSERT_TRUE(WaitFor(resident) && WaitFor(missing));
    EXPECT_FALSE(system->IsLoading());
}

TEST_F(AssetSystemTest, LoadsByLabelInManifestOrderWithOneReferenceEach) {
    const auto operation = system->LoadByLabel("EP1");
    ASSERT_TRUE(WaitFor(operation));
    ASSERT_FALSE(operation.Failed()) << operation.Error();
    std::vector<std::string> addresses;
    for (const auto& asset : operation.Assets()) {
        addresses.push_back(asset->Address());
    }
    // MetaConfig.json carries only EP1Init, so it is absent although it stands first in the
    // manifest.
    EXPECT_EQ(addresses, (std::vector<std::string>{"hard_currency", "soft_currency", "Card"}));
    for (const auto& address : addresses) {
        EXPECT_EQ(system->ReferenceCount(address), 1) << address;
    }
    for (const auto& asset : operation.Assets()) {
        Release(*asset);
    }
    EXPECT_EQ(system->ReferenceCount("Card"), 0);
}

TEST_F(AssetSystemTest, AFailedLoadNamesItsAddressAndHoldsNothing) {
    struct Case {
        std::string address;
        // Empty means the caller accepts whatever kind the manifest gives. Only the soft_currency
        // case asks for a kind, and it asks for the wrong one.
        std::optional<AssetKind> kind;
        std::string message;
    };
    const std::vector<Case> cases{
        {"NoSuchAddress", std::nullopt, "unknown asset address 'NoSuchAddress'"},
        {"Missing", std::nullopt, "asset 'Missing': its file 'art/none.svg' cannot be read"},
        {"Garbled", std::nullopt, "asset 'Garbled': its file is not a picture"},
        {"Broken", std::nullopt, "asset 'Broken': the template does not compile"},
        {"soft_currency", AssetKind::Template, "asset 'soft_currency' is a sprite, not a template"},
        {"FileAtlas", std::nullopt, "asset 'FileAtlas': 'art/ticket.svg' must be a folder of sprites"},
        {"FolderText", std::nullopt, "asset 'FolderText': 'art/shop' must be a file, not a folder"},
    };
    for (const auto& [address, kind, message] : cases) {
        const auto operation = system->Load(address, kind);
        EXPECT_FALSE(operation.IsDone()) << address << " fails on a later turn, as every load completes";
        ASSERT_TRUE(WaitFor(operation)) << address;
        EXPECT_TRUE(operation.Failed()) << address;
        // Searched for as a part of the error, so the system may add details such as the
        // compiler's own message.
        EXPECT_NE(operation.Error().find(message), std::string::npos) << operation.Error();
        EXPECT_TRUE(operation.Assets().empty()) << address;
        // A failed load must not leave a reference behind, since the caller gets no asset to
        // release.
        EXPECT_EQ(system->ReferenceCount(address), 0) << address;
    }
}

TEST_F(AssetSystemTest, APreparedTemplateIsCompiledAheadAndLoadsAsAnyOther) {
    // Preparing a broken, missing or unknown address, or one that is no template, must do no harm:
    // Prepare reports nothing, and the error waits for a real load.
    for (const char* address : {"Card", "Broken", "hard_currency", "Missing", "NoSuchAddress"}) {
        system->Prepare(address);
    }
    EXPECT_EQ(system->ReferenceCount("Card"), 0);
    EXPECT_FALSE(system->IsLoading()) << "no frame waits for what is only prepared";
    // Preparation does not show in IsLoading, so the test watches the components that are children
    // of the engine until none is still loading.
    ASSERT_TRUE(RunUntil([&] {
        const auto compiling = engine.findChildren<QQmlComponent*>();
        return std::none_of(compiling.begin(), compiling.end(), [](QQmlComponent* c) { return c->isLoading(); });
    }));
    // An asynchronous component is ready straight after construction only if the engine already
    // holds the compiled file, so this shows that the preparation did the work.
    const QQmlComponent ahead(&engine, QUrl::fromLocalFile(content.Path() + "/templates/Card.qml"),
                              QQmlComponent::Asynchronous);
    EXPECT_TRUE(ahead.isReady()) << "the engine compiled it before any load asked";

    const auto card = Loaded("Card");
    EXPECT_TRUE(card.Result<Template>()->Component().isReady());
    // Preparing took no reference, so this load's is the only one.
    EXPECT_EQ(system->ReferenceCount("Card"), 1);
    Release(*card.Result<Template>());
    // Earlier preparation does not change the error: each address fails with the same text as a
    // load that was never prepared.
    for (const auto& [address, message] : std::vector<std::pair<std::string, std::string>>{
             {"Broken", "asset 'Broken': the template does not compile"},
             {"Missing", "asset 'Missing': its file 'art/none.svg' cannot be read"},
             {"NoSuchAddress", "unknown asset address 'NoSuchAddress'"}}) {
        const auto operation = system->Load(address);
        ASSERT_TRUE(WaitFor(operation)) << address;
        EXPECT_NE(operation.Error().find(message), std::string::npos) << operation.Error();
    }
    EXPECT_EQ(Loaded("hard_currency").Result<Sprite>()->Size(), QSize(120, 80));
}

TEST_F(AssetSystemTest, ALabelLoadThatFailsGivesBackWhatItLoaded) {
    const auto unknown = system->LoadByLabel("EP9");
    ASSERT_TRUE(WaitFor(unknown));
    EXPECT_EQ(unknown.Error(), "no asset carries the label 'EP9'");

    const auto held = Loaded("ShopAtlas"); // a reference that must survive the failing label load
    // EP2 holds Broken and ShopAtlas. The atlas loads but Broken does not, so the whole operation
    // fails and gives back the atlas reference it took, leaving the one held above.
    const auto failing = system->LoadByLabel("EP2");
    ASSERT_TRUE(WaitFor(failing));
    EXPECT_TRUE(failing.Failed());
    EXPECT_NE(failing.Error().find("'Broken'"), std::string::npos) << failing.Error();
    EXPECT_EQ(system->ReferenceCount("ShopAtlas"), 1);
    EXPECT_EQ(system->ReferenceCount("Broken"), 0);
}

TEST_F(AssetSystemTest, AnAbandonedLoadGivesItsReferencesBack) {
    const auto whileLoading = system->LoadByLabel("EP1Init");
    // Abandoning does not stop the operation: it still completes, and without an error, but it
    // hands over no assets and keeps no references.
    whileLoading.Abandon();
    ASSERT_TRUE(WaitFor(whileLoading));
    EXPECT_FALSE(whileLoading.Failed());
    EXPECT_TRUE(whileLoading.Assets().empty());
    EXPECT_EQ(system->ReferenceCount("MetaConfig.json"), 0);
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 0);

    const auto kept = Loaded("soft_currency");
    const auto afterwards = Loaded("soft_currency");
    afterwards.Abandon();
    // The second call must do nothing. Two loads made two references, the first Abandon leaves 1,
    // and releasing again would take the one that belongs to kept.
    afterwards.Abandon();
    EXPECT_EQ(system->ReferenceCount("soft_currency"), 1) << "only the abandoned load's reference goes back";
    ASSERT_NE(kept.Result<Sprite>(), nullptr);
}

TEST_F(AssetSystemTest, CompletionCallbacksRunOnceDone) {
    const auto operation = system->Load("MetaConfig.json");
    int calls = 0;
    // Registered before the load is done, so it waits for completion and then runs exactly once.
    operation.OnCompleted([&] { ++calls; });
    ASSERT_TRUE(WaitFor(operation));
    EXPECT_EQ(calls, 1);
    operation.OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 2) << "runs at once on a finished load";
}

} // namespace
} // namespace assets::test
