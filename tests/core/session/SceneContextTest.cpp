/*
 * Checks that the singleton answers null while no holder lives, keeps to the holder it found, and
 * moves on once that one is destroyed.
 */
#include "core/session/SceneContext.h"

#include "base/Container.h"
#include "core/SceneContextSingleton.h"

#include <gtest/gtest.h>
#include <memory>

namespace core {
namespace {

TEST(SceneContextSingletonTest, AnswersTheSameHolderUntilItIsDestroyedThenLooksAgain) {
    EXPECT_EQ(SceneContextSingleton::Instance(), nullptr) << "no scene, no holder";
    base::Container first;
    base::Container second;
    auto holder = std::make_unique<SceneContext>(first);
    SceneContext later(second);
    SceneContext* found = SceneContextSingleton::Instance();
    ASSERT_EQ(found, holder.get());
    EXPECT_EQ(SceneContextSingleton::Instance(), found);
    EXPECT_EQ(&found->Container(), &first);

    // Only `later` is left now, so a kept pointer to the first holder would show here as a wrong
    // address.
    holder.reset();
    EXPECT_EQ(SceneContextSingleton::Instance(), &later);
    EXPECT_EQ(&SceneContextSingleton::Container(), &second);
}

TEST(SceneContextSingletonTest, WithoutAHolderTheContainerIsAClearError) {
    EXPECT_THROW(SceneContextSingleton::Container(), std::logic_error);
}

} // namespace
} // namespace core
