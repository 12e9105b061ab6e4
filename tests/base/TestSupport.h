#pragma once

#include "base/FrameClock.h"
#include "base/MainLoop.h"

#include <gtest/gtest.h>
#include <memory>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sstream>
#include <string>

namespace base::testing {

/// Collects what the program logs while it lives.
class LogCapture {
public:
    LogCapture() : _previous(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(_stream);
        sink->set_pattern("%l %v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", std::move(sink)));
    }
    ~LogCapture() { spdlog::set_default_logger(_previous); }

    std::string Text() const { return _stream.str(); }

private:
    std::ostringstream _stream;
    std::shared_ptr<spdlog::logger> _previous;
};

/// Starts each case on a fresh clock and checks that no coroutine was left waiting on it.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::Main().Drain();
        Clock().Reset();
    }
    void TearDown() override {
        EXPECT_EQ(Clock().PendingWaits(), 0u) << "a coroutine was left waiting";
        MainLoop::Main().Drain();
        EXPECT_EQ(MainLoop::Main().PendingCount(), 0u);
    }

    static FrameClock& Clock() { return FrameClock::Main(); }
    static void Step(FrameClock::Duration dt = std::chrono::milliseconds(16)) { Clock().Advance(dt); }
};

} // namespace base::testing
