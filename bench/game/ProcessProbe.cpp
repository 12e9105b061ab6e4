/*
 * Reads the process's own clocks and its `/proc` status, and prints the figures. `CpuMeter`
 * samples the wall and processor clocks when built and compares them again in `Percent`, which
 * leaves the start untouched and so can be called repeatedly.
 */
#include "ProcessProbe.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace bench {
namespace {

std::chrono::nanoseconds Now(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::chrono::nanoseconds LaunchedAt() {
    // Evaluated once, so later calls measure from the same start. It is real time, not steady
    // time, because a given value comes from another process's wall clock.
    static const std::chrono::nanoseconds launchedAt = [] {
        const char* given = std::getenv(ProcessProbe::LaunchedAtVariable);
        return given != nullptr ? std::chrono::nanoseconds(std::strtoll(given, nullptr, 10)) : Now(CLOCK_REALTIME);
    }();
    return launchedAt;
}

} // namespace

double ProcessProbe::SecondsSinceLaunch() {
    return std::chrono::duration<double>(Now(CLOCK_REALTIME) - LaunchedAt()).count();
}

double ProcessProbe::PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the six characters of the label; 204800 kB gives 200.
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0; // the kernel counts kB
        }
    }
    return 0;
}

std::chrono::nanoseconds ProcessProbe::CpuTime() {
    return Now(CLOCK_PROCESS_CPUTIME_ID);
}

void ProcessProbe::Report(std::string_view figure, double value) {
    std::printf("figure %.*s %.4f\n", static_cast<int>(figure.size()), figure.data(), value);
    std::fflush(stdout);
}

CpuMeter::CpuMeter() : _wallStart(std::chrono::steady_clock::now()), _cpuStart(ProcessProbe::CpuTime()) {}

double CpuMeter::Percent() const {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - _wallStart;
    const std::chrono::duration<double> cpu = ProcessProbe::CpuTime() - _cpuStart;
    // 2 s of processor time within 10 s gives 20; several busy threads can take it past 100.
    return wall.count() > 0 ? 100.0 * cpu.count() / wall.count() : 0;
}

} // namespace bench
