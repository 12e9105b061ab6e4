/*
 * Gives each backend test a SandboxBackend whose time, random numbers and folder are under the
 * test's control. Frames pass only through Step and Run, so timeouts measured in seconds of frame
 * time finish quickly and the same way on each run. A derived class that overrides SetUp or
 * TearDown has to call the versions here, first when setting up and last when tearing down.
 */
#pragma once

#include "base/DurableFile.h"
#include "base/FrameClock.h"
#include "base/MainLoop.h"
#include "base/ManualWallClock.h"
#include "base/ScriptedRandom.h"
#include "base/TestSupport.h"
#include "platform/backend/SandboxBackend.h"

#include <filesystem>
#include <memory>

namespace core::testing {

/// A sandbox backend in a folder of its own, on a fresh frame clock that the test steps by hand.
class BackendFixture : public ::testing::Test {
protected:
    using Reply = backend::SandboxBackend::Reply;
    using Operation = backend::SandboxBackend::Operation;

    void SetUp() override {
        // The main frame clock is shared by the whole process, so whatever an earlier test left on
        // it must go before the sandbox is created.
        base::FrameClock::Main().Reset();
        _folder = std::filesystem::temp_directory_path() /
                  (std::string("core-backend-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left, since TearDown did not get to it then.
        std::filesystem::remove_all(_folder);
        // Queues 0 to 15 twice, a fixed supply in place of chance.
        for (int i = 0; i < 32; ++i) {
            _random.Push(i % 16);
        }
        _sandbox = std::make_shared<backend::SandboxBackend>(_folder, *_clock, _random);
    }
    void TearDown() override {
        // The order matters: the sandbox goes first, one more frame runs, then pending writes and
        // main loop work finish. Removing the folder earlier could collide with a write still
        // under way.
        _sandbox.reset();
        Step();
        base::DurableFile::WaitForWrites(std::chrono::seconds(5));
        base::MainLoop::Main().Drain();
        std::filesystem::remove_all(_folder);
    }

    static void Step(std::chrono::milliseconds dt = std::chrono::milliseconds(16)) {
        base::FrameClock::Main().Advance(dt);
        // Writes take real time while frames do not. Waiting here keeps the outcome from depending
        // on how fast the disk is.
        if (base::DurableFile::IsWriting()) {
            base::DurableFile::WaitForWrites(std::chrono::seconds(5));
        }
    }
    /// Steps frames of `dt` until the task ends or `limit` of frame time has passed.
    template <typename T>
    static bool Run(base::Task<T>& task, std::chrono::milliseconds limit = std::chrono::seconds(2),
                    std::chrono::milliseconds dt = std::chrono::milliseconds(16)) {
        // Counts frame time, not real time: the defaults allow 2000 / 16 = 125 frames. A task that
        // is already done gets no step at all.
        for (auto passed = std::chrono::milliseconds(0); !task.IsDone() && passed < limit; passed += dt) {
            Step(dt);
        }
        // True means ended, not succeeded. An error stays in the task until the test calls
        // Result().
        return task.IsDone();
    }

    std::filesystem::path _folder;
    // Stands at 09:00 on 1 March 2024. Step does not move it, so a test that needs later wall time
    // has to advance it itself.
    std::shared_ptr<base::ManualWallClock> _clock = std::make_shared<base::ManualWallClock>(
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{9});
    base::ScriptedRandom _random;
    std::shared_ptr<backend::SandboxBackend> _sandbox;
};

} // namespace core::testing
