/*
 * Checks that AssetUnloader gives back what an owner recorded with it: one reference for each
 * asset, and the destruction of each attached item. The tests load through a real AssetSystem,
 * record assets and items, call Dispose and then read the reference counts. References drop during
 * Dispose, while items go only when deferred deletions run, so a test has to end a frame before it
 * looks at them. An unloader may be filled again after Dispose, and a failing release must not
 * lose the remaining entries.
 */
#include "core/assets/AssetUnloader.h"

#include "ContentFolder.h"
#include "base/FrameClock.h"
#include "platform/assets/Template.h"
#include "platform/scene/Scene.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace core {
namespace {

using assets::test::ContentFolder;
using assets::test::WaitFor;

// The unloader is declared last and so is destroyed before the system whose assets it records.
class AssetUnloaderTest : public testing::Test {
protected:
    AssetUnloaderTest() {
        content.WriteSvg("art/a.svg", 4, 4);
        content.WriteSvg("art/b.svg", 4, 4);
        content.WriteManifest(R"([{"address": "A", "file": "art/a.svg"}, {"address": "B", "file": "art/b.svg"}])");
        system = std::make_unique<assets::AssetSystem>(assets::ContentManifest::Load(content.Path()));
    }

    // Each call takes one more reference, even for an address already loaded. If the load yields
    // no assets, at(0) throws and ends the test instead of handing out a bad pointer.
    std::shared_ptr<assets::Asset> Load(const std::string& address) {
        const auto operation = system->Load(address);
        EXPECT_TRUE(WaitFor(operation));
        return operation.Assets().at(0);
    }

    // Runs the deferred deletions that Dispose asked for.
    static void EndFrame() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ContentFolder content;
    std::unique_ptr<assets::AssetSystem> system;
    AssetUnloader unloader;
};

TEST_F(AssetUnloaderTest, DisposeDestroysAndReleasesEachRecordedThingOnce) {
    const auto a = Load("A");
    Load("A"); // a second owner's reference, which must survive
    unloader.AddResource(a);
    // Recording the same asset twice must still release it once. The two loads made a count of 2,
    // and one release leaves the 1 expected below; two releases would take away the other owner's
    // reference.
    unloader.AddResource(a);
    unloader.AddResource(nullptr); // what a failed load answers
    // The item has no parent, so nothing but the unloader deletes it. QPointer turns null when the
    // object is destroyed, which lets the test look without touching freed memory.
    QPointer<QQuickItem> item = new QQuickItem;
    unloader.AttachInstance(item);
    unloader.AttachInstance(item);

    unloader.Dispose();
    EndFrame();
    EXPECT_EQ(system->ReferenceCount("A"), 1);
    EXPECT_TRUE(item.isNull());

    unloader.Dispose();
    EXPECT_EQ(system->ReferenceCount("A"), 1) << "a second Dispose has nothing left to release";
}

TEST_F(AssetUnloaderTest, ATemplatesSceneObjectGoesAtTheEndOfItsFrame) {
    base::FrameClock clock;
    // The scene runs on a clock of this test's own, so the frame ends exactly when the test
    // advances it.
    scene::Scene scene(content.Path(), clock);
    content.Write("templates/Panel.qml", "import QtQuick\nItem {}\n");
    // Replaces the manifest written by the constructor. The fixture's system has already read the
    // old one, so a second system is needed to find "Panel"; it also gets the scene's engine,
    // which templates need.
    content.WriteManifest(R"([{"address": "Panel", "file": "templates/Panel.qml"}])");
    assets::AssetSystem sceneAssets(assets::ContentManifest::Load(content.Path()), &scene.Engine());
    const auto load = sceneAssets.Load<assets::Template>("Panel");
    ASSERT_TRUE(WaitFor(load));
    const auto panel = load.Result<assets::Template>();
    ASSERT_NE(panel, nullptr) << load.Error();
    QPointer<QQuickItem> item = scene.Instantiate(panel->Component());
    ASSERT_NE(item, nullptr);
    unloader.AttachInstance(item);
    unloader.AddResource(panel);

    unloader.Dispose();
    EXPECT_FALSE(item.isNull()) << "still there for the rest of the frame";
    // The template's reference is already gone while the item made from it lives on until the
    // frame ends.
    EXPECT_EQ(sceneAssets.ReferenceCount("Panel"), 0);
    // Advancing the clock runs the deletions that were put off, so no EndFrame is needed here.
    clock.Advance(std::chrono::milliseconds(16));
    EXPECT_TRUE(item.isNull());
}

TEST_F(AssetUnloaderTest, CanBeFilledAndDisposedAgain) {
    unloader.Dispose(); // empty: nothing happens
    // Two rounds show that Dispose leaves no trace: a leftover record of "B" would upset the count
    // in the second round.
    for (int visit = 0; visit < 2; ++visit) {
        unloader.AddResource(Load("B"));
        auto* gone = new QQuickItem;
        unloader.AttachInstance(gone);
        // The unloader still has this item on record when it dies. Dispose must notice that and
        // not delete it again.
        delete gone; // destroyed by someone else before the owner ends
        unloader.Dispose();
        EXPECT_EQ(system->ReferenceCount("B"), 0) << "visit " << visit;
    }
}

TEST_F(AssetUnloaderTest, AFailingReleasePassesOnAndLeavesOnlyTheRestRecorded) {
    const auto a = Load("A");
    const auto b = Load("B");
    unloader.AddResource(a);
    unloader.AddResource(b);
    // Brings the count of "A" to 0 while the unloader still lists it, so its own release of "A" is
    // one too many and throws.
    assets::Release(*a); // released behind the unloader's back

    EXPECT_THROW(unloader.Dispose(), std::logic_error);
    // Entries are released in the order they were recorded, and the exception stops the run at
    // "A", so "B" still has its reference. "A" must have left the list before it threw, or the
    // next Dispose would fail on it again.
    EXPECT_EQ(system->ReferenceCount("B"), 1);
    unloader.Dispose();
    EXPECT_EQ(system->ReferenceCount("B"), 0);
    EXPECT_NO_THROW(unloader.Dispose()) << "the failed entry is not released a second time";
}

} // namespace
} // namespace core
