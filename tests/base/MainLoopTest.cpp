#include "base/MainLoop.h"

#include "TestSupport.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(MainLoopTest, WorkPostedFromWorkersRunsOnTheDrainingThreadInOrder) {
    MainLoop loop;
    std::atomic<int> wakeUps = 0;
    loop.SetWakeUp([&] { ++wakeUps; });
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMain = true;

    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            loop.Post([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
        }
    });
    while (ran.size() < 100) {
        ASSERT_TRUE(loop.WaitAndDrain(5s)) << "posted work never arrived";
    }
    worker.join();

    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(wakeUps, 100);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(ran[i], i);
    }
}

TEST(MainLoopTest, WaitAndDrainGivesUpAfterItsTimeout) {
    MainLoop loop;
    EXPECT_FALSE(loop.WaitAndDrain(10ms));
}

TEST(MainLoopTest, FailingWorkIsLoggedAndTheRestStillRuns) {
    testing::LogCapture log;
    MainLoop loop;
    int ran = 0;
    loop.Post([] { throw std::runtime_error("bad work"); });
    loop.Post([&] {
        ++ran;
        loop.Post([&] { ++ran; });
    });
    EXPECT_EQ(loop.Drain(), 3u);
    EXPECT_EQ(ran, 2);
    EXPECT_NE(log.Text().find("bad work"), std::string::npos);
}

} // namespace
} // namespace base
