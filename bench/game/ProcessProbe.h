#pragma once

#include <chrono>
#include <string_view>

namespace bench {

/// What one process measures of itself for the figures table: time since it was launched, its peak memory and the
/// processor time of all its threads. Each figure goes to standard output as one line, "figure NAME VALUE".
class ProcessProbe {
public:
    /// The launcher's wall-clock time in nanoseconds, set by the runner just before it starts the program.
    static constexpr const char* LaunchedAtVariable = "MATINEE_FIGURES_LAUNCHED_AT";

    /// Seconds since the runner launched this process, or since the probe's first use when it gave no time.
    static double SecondsSinceLaunch();
    /// The peak resident set (VmHWM) in megabytes.
    static double PeakMemoryMegabytes();
    /// Processor time used so far by every thread of the process.
    static std::chrono::nanoseconds CpuTime();

    static void Report(std::string_view figure, double value);
};

/// The share of one core that the process used between its start and `Percent`.
class CpuMeter {
public:
    CpuMeter();
    double Percent() const;

private:
    std::chrono::steady_clock::time_point _wallStart;
    std::chrono::nanoseconds _cpuStart;
};

} // namespace bench
