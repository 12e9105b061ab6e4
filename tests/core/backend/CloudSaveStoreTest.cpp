/*
 * Takes CloudSaveStore through saving and loading against the sandbox backend, once beneath the
 * profile storage and once with bare keys.
 */
#include "core/backend/CloudSaveStore.h"

#include "BackendFixture.h"
#include "rules/profile/CloudProfileStorage.h"

#include <gtest/gtest.h>

namespace core {
namespace {

class CloudSaveStoreTest : public testing::BackendFixture {};

TEST_F(CloudSaveStoreTest, TheProfileGoesToTheCloudAndComesBackWhole) {
    CloudSaveStore store(_sandbox);
    rules::CloudProfileStorage storage(store);
    rules::Profile profile;
    profile.info.emplace().sessionCount = 7;
    profile.storiesProgress.Add("StorySchool", "school_2a");

    auto saved = storage.SaveAsync(profile);
    ASSERT_TRUE(Run(saved));
    EXPECT_TRUE(saved.Result());
    auto loaded = storage.LoadAsync();
    ASSERT_TRUE(Run(loaded));
    // Compares whole profiles, so a field lost on the way to text and back would show.
    EXPECT_EQ(loaded.Result(), profile);
}

TEST_F(CloudSaveStoreTest, KeysNeverSavedAreLeftOutAndDeletingIsRefused) {
    CloudSaveStore store(_sandbox);
    auto saved = store.ForceSaveAsync({{"a", "1"}});
    ASSERT_TRUE(Run(saved));
    saved.Result();
    auto loaded = store.LoadAsync({"a", "b"});
    ASSERT_TRUE(Run(loaded));
    // "b" is absent from the map, not present with an empty value, so a caller can tell unsaved
    // from empty.
    EXPECT_EQ(loaded.Result(), (std::map<std::string, std::string>{{"a", "1"}}));
    auto removed = store.ForceDeleteAsync("a");
    // Done without a step, as the refusal needs no backend. The error waits in the task.
    ASSERT_TRUE(removed.IsDone());
    EXPECT_THROW(removed.Result(), std::logic_error);
}

} // namespace
} // namespace core
