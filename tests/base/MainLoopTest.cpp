#include "base/MainLoop.h"

#include "TestSupport.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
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

// The program ends, and its window goes, as soon as the last write's completion has run; the worker that posted it
// must be done with the loop and with the window's wake-up by then.
TEST(MainLoopTest, AWorkerIsDoneWithTheLoopAndItsWakeUpOnceItsWorkCanRun) {
    for (int round = 0; round < 50; ++round) {
        auto loop = std::make_unique<MainLoop>();
        auto wakeUps = std::make_unique<int>(0); // what the hook's owner holds; not atomic: the loop's lock guards it
        loop->SetWakeUp([counter = wakeUps.get()] {
            for (int i = 0; i < 1000; ++i) {
                std::this_thread::yield(); // a wake-up that takes its time, as posting to a busy window's queue may
            }
            ++*counter;
        });
        bool ran = false;
        std::thread worker([&] { loop->Post([&] { ran = true; }); });
        while (!ran) {
            ASSERT_TRUE(loop->WaitAndDrain(5s)) << "posted work never arrived";
        }
        loop->SetWakeUp({});
        EXPECT_EQ(*wakeUps, 1);
        wakeUps.reset();
        loop.reset();
        worker.join();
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
