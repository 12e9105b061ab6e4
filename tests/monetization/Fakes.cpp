#include "Fakes.h"

#include "base/Awaitables.h"

#include <QCoreApplication>
#include <QEvent>

namespace monetization::testing {

int ScriptedUIService::OpenWaitingWindows() const {
    // Without a scene a closed window is deleted by the Qt loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int open = 0;
    for (const auto& window : waitingWindows) {
        open += window != nullptr ? 1 : 0;
    }
    return open;
}

base::Task<bool> ScriptedSheet::Ask(store::StoreProduct) {
    ++asked;
    co_await base::NextFrame();
    const bool answer = answers.empty() ? true : answers.front();
    if (!answers.empty()) {
        answers.pop_front();
    }
    co_return answer;
}

} // namespace monetization::testing
