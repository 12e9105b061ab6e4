/*
 * Checks how AssetProvider turns loads into awaitable answers while keeping the reference counts
 * of the AssetSystem below it right. Each test asks the provider for an address, pumps until the
 * task ends, and then compares both the answer and the system's count. Failed, mistyped and
 * cancelled requests must answer null and leave a count of zero, though after a cancellation that
 * may take until the load itself has ended.
 */
#include "core/assets/AssetProvider.h"

#include "ContentFolder.h"
#include "base/Cancellation.h"
#include "base/Task.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using assets::test::ContentFolder;
using assets::test::RunUntil;

// The provider works on the same system that the tests question for counts. The members are
// destroyed in reverse order, so the provider goes before the system and the system before the
// folder.
class AssetProviderTest : public testing::Test {
protected:
    AssetProviderTest() {
        content.Write("MetaConfig.json", R"({"stories": []})");
        content.WriteSvg("art/ticket.svg", 10, 10);
        // The manifest has to be written before ContentManifest::Load reads the folder. "Missing"
        // is listed on purpose although art/none.svg is not written: its address is known but its
        // load fails, unlike an address that is not listed at all.
        content.WriteManifest(R"([{"address": "MetaConfig.json", "file": "MetaConfig.json"},
                                  {"address": "hard_currency", "file": "art/ticket.svg"},
                                  {"address": "Missing", "file": "art/none.svg"}])");
        system = std::make_unique<assets::AssetSystem>(assets::ContentManifest::Load(content.Path()));
        provider = std::make_unique<AssetProvider>(*system);
    }

    template <typename T> static std::shared_ptr<T> Finish(base::Task<std::shared_ptr<T>> task) {
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    ContentFolder content;
    std::unique_ptr<assets::AssetSystem> system;
    std::unique_ptr<AssetProvider> provider;
};

TEST_F(AssetProviderTest, AnswersTheAssetWithOneReferenceThatReleaseGivesBack) {
    const auto text = Finish(provider->GetAssetAsync<assets::TextAsset>("MetaConfig.json"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), R"({"stories": []})");
    EXPECT_EQ(system->ReferenceCount("MetaConfig.json"), 1);

    // Asking for the base type accepts whatever kind the address holds, here a sprite.
    const auto any = Finish(provider->GetAssetAsync<assets::Asset>("hard_currency"));
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->Kind(), assets::AssetKind::Sprite);

    provider->ReleaseAsset(text);
    // The count is the system's own bookkeeping, not that of the shared_ptr: it drops to 0
    // although `text` still points to the asset.
    EXPECT_EQ(system->ReferenceCount("MetaConfig.json"), 0);
    provider->ReleaseAsset(text); // one release too many: logged, not passed on
    provider->ReleaseAsset(std::shared_ptr<assets::Sprite>());
    // Neither the surplus release nor the null one may touch another asset, so the sprite keeps
    // its one reference.
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 1);
}

TEST_F(AssetProviderTest, AFailedLoadAnswersNullAndHoldsNothing) {
    EXPECT_EQ(Finish(provider->GetAssetAsync<assets::TextAsset>("NoSuchAddress")), nullptr);
    EXPECT_EQ(Finish(provider->GetAssetAsync<assets::Sprite>("Missing")), nullptr);
    // This file loads well, but as a sprite. The provider must give back the reference it took
    // before answering null, which the count of 0 below confirms.
    EXPECT_EQ(Finish(provider->GetAssetAsync<assets::TextAsset>("hard_currency")), nullptr) << "wrong kind";
    EXPECT_EQ(system->ReferenceCount("Missing"), 0);
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 0);
}

// How a screen uses the provider: it waits, then tests its own token and only then uses the answer.
base::Task<int> ShowIcon(IAssetProvider& provider, base::CancellationToken token, bool& ranOn) {
    // A cancelled wait resumes here with null instead of throwing, so the code after it does run.
    // The provider and `ranOn` are held by reference and must outlive the task.
    const auto icon = co_await provider.GetAssetAsync<assets::Sprite>("hard_currency", token);
    ranOn = true;
    // The condition groups as (cancelled or no icon) ? 0 : width. With the 10 by 10 picture the
    // result is 10, so 0 can only mean that no icon was used.
    co_return token.IsCancelled() || !icon ? 0 : icon->Size().width();
}

TEST_F(AssetProviderTest, ACancelledWaitAnswersNullAndTheLoadGivesItsReferenceBack) {
    base::CancellationSource source;
    bool ranOn = false;
    auto task = ShowIcon(*provider, source.Token(), ranOn);
    // The coroutine runs up to its first wait during the call, so the load already holds its
    // reference before any event is processed.
    EXPECT_EQ(system->ReferenceCount("hard_currency"), 1);
    source.Cancel();
    ASSERT_TRUE(task.IsDone()) << "the wait ends at once";
    EXPECT_TRUE(ranOn);
    EXPECT_EQ(task.Result(), 0);
    // Cancelling ends the wait, not the load. The count falls to 0 only when the load finishes,
    // which needs the event loop and hence RunUntil.
    EXPECT_TRUE(RunUntil([&] { return system->ReferenceCount("hard_currency") == 0; }))
        << "the abandoned load gives its reference back once it is done";

    // The same must hold for a token cancelled before the request is made: null for the caller,
    // and no reference left behind.
    base::CancellationSource already;
    already.Cancel();
    EXPECT_EQ(Finish(provider->GetAssetAsync<assets::Sprite>("hard_currency", already.Token())), nullptr);
    EXPECT_TRUE(RunUntil([&] { return system->ReferenceCount("hard_currency") == 0; }));

    // The counterpart with a token that is not cancelled shows that the two earlier cancellations
    // left the address loadable.
    base::CancellationSource unused;
    ranOn = false;
    auto loaded = ShowIcon(*provider, unused.Token(), ranOn);
    EXPECT_TRUE(RunUntil([&] { return loaded.IsDone(); }));
    EXPECT_EQ(loaded.Result(), 10);
}

} // namespace
} // namespace core
