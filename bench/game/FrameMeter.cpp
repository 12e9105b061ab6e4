/*
 * Splits the time between two shown frames into waiting and work. The event dispatcher's signals
 * open and close each wait, and an application-wide event filter can close it too. The waits add
 * up until `OnShown` subtracts them from the frame's interval, keeps the rest while recording and
 * starts the sum afresh.
 */
#include "FrameMeter.h"

#include "base/Log.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace bench {

FrameMeter::FrameMeter(QQuickWindow& window) {
    auto* dispatcher = QAbstractEventDispatcher::instance(window.thread());
    // Direct connections run the slots during the signal itself, so the clock is read at that
    // moment.
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &FrameMeter::OnBlocking, Qt::DirectConnection);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &FrameMeter::OnAwake, Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, &FrameMeter::OnShown, Qt::DirectConnection);
    // The first event delivered after a wait ends it, whichever dispatcher the platform uses.
    QCoreApplication::instance()->installEventFilter(this);
}

FrameMeter::~FrameMeter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void FrameMeter::StartRecording() {
    _recording = true;
    _frames.clear();
}

bool FrameMeter::eventFilter(QObject*, QEvent*) {
    OnAwake();
    return false;
}

void FrameMeter::OnBlocking() {
    if (!_blocked) {
        _blocked = true;
        _blockedSince = Clock::now();
    }
}

void FrameMeter::OnAwake() {
    if (_blocked) {
        // Clearing the flag counts a wait once, though both `awake` and the event filter may
        // report its end.
        _blocked = false;
        _idleSinceShown += Clock::now() - _blockedSince;
    }
}

void FrameMeter::OnShown() {
    OnAwake();
    const auto now = Clock::now();
    const auto busy = (now - _lastShown) - _idleSinceShown;
    // The very first frame is left out, since its interval starts at the meter's construction.
    if (_recording && _shown > 0) {
        const double milliseconds = std::chrono::duration<double, std::milli>(busy).count();
        _frames.push_back(milliseconds);
        if (milliseconds > SlowFrameMilliseconds) {
            base::log::Info("[Figures] slow frame: {:.1f} ms busy", milliseconds);
        }
    }
    _lastShown = now;
    _idleSinceShown = {};
    ++_shown;
}

double FrameMeter::Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // Nearest rank: 150 values at 0.99 give ceil(148.5) = 149, hence index 148; the clamp lets a
    // share of 0 pick the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace bench
