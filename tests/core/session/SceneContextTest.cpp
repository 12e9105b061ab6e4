#include "core/session/SceneContext.h"

#include "base/Container.h"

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

    holder.reset();
    EXPECT_EQ(SceneContextSingleton::Instance(), &later);
}

} // namespace
} // namespace core
