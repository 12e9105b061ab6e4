#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <vector>

class QQuickWindow;

namespace bench {

/// Measures the work behind each frame a window shows: the time its thread was busy since the previous frame was
/// shown. Waiting for the next tick counts nothing, while a stall between two frames (an autosave, a load, the
/// drawing itself) counts in full.
class FrameMeter final : public QObject {
public:
    using Clock = std::chrono::steady_clock;
    /// A recorded frame that takes longer is written to the log, beside the game's own lines of that moment.
    static constexpr double SlowFrameMilliseconds = 1000.0 / 60;

    explicit FrameMeter(QQuickWindow& window);
    ~FrameMeter() override;

    /// Keeps each frame's busy time from the next frame on, until `StopRecording`.
    void StartRecording();
    void StopRecording() { _recording = false; }
    const std::vector<double>& FrameMilliseconds() const { return _frames; }

    std::uint64_t FramesShown() const { return _shown; }
    Clock::time_point LastShown() const { return _lastShown; }

    /// The value below which `share` (0..1) of the values lie; 0 for none.
    static double Percentile(std::vector<double> values, double share);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnBlocking();
    void OnAwake();
    void OnShown();

    bool _recording = false;
    bool _blocked = false;
    Clock::time_point _blockedSince;
    Clock::duration _idleSinceShown{};
    Clock::time_point _lastShown = Clock::now();
    std::uint64_t _shown = 0;
    std::vector<double> _frames;
};

} // namespace bench
