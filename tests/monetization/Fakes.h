/*
 * Stands in for the services around a purchase, answering from what the test queued and recording
 * what the game asked for. A queue with nothing in it answers true, so a test scripts only the
 * refusals or the exact order it cares about. The window service answers without waiting, the
 * sheet answers a frame later, and an ad stays up until the test finishes it. That difference
 * decides whether a test has to advance frames before it looks at the result.
 */
#pragma once

#include "../core/windows/QuietUIService.h"
#include "base/CompletionSource.h"
#include "core/analytics/IAnalyticsService.h"
#include "core/notifications/IPushNotificationsService.h"
#include "platform/ads/IAdPresenter.h"
#include "platform/store/IPurchaseSheet.h"

#include <QPointer>
#include <QQuickItem>
#include <deque>
#include <string>
#include <vector>

namespace monetization::testing {

/// Remembers every event sent, as "Name" and its parameters as "key=value" texts.
class RecordingAnalytics final : public core::IAnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<std::string> parameters;
    };
    std::vector<Event> events;

    void Init() override {}
    void Dispose() override {}
    void SendEvent(const std::string& name, const core::AnalyticsParameters& parameters = {}) override {
        Event event{name, {}};
        for (const auto& [key, value] : parameters) {
            std::string text = std::visit(
                [](const auto& v) {
                    // The choice is made at compile time because std::to_string takes no
                    // std::string. The number 30 becomes "30", while a floating value would carry
                    // six decimals, as in "30.000000".
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        return v;
                    } else {
                        return std::to_string(v);
                    }
                },
                value);
            event.parameters.push_back(key + "=" + text);
        }
        events.push_back(std::move(event));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) {
            names.push_back(event.name);
        }
        return names;
    }
};

/// Answers confirmations from a queue and makes bare waiting windows whose lives the test can watch.
class ScriptedUIService final : public core::testing::QuietUIService {
public:
    std::deque<bool> confirmations;
    std::vector<std::string> confirmedItems;
    // Closed windows keep their slot and only their pointer turns null, so the size counts the
    // windows ever made, not those still open.
    std::vector<QPointer<QQuickItem>> waitingWindows;
    int confirmationsHidden = 0;
    std::vector<std::pair<std::string, core::TransitionSource>> shops;

    ~ScriptedUIService() override {
        for (auto& window : waitingWindows) {
            // A window already deleted reads as null here, and deleting null does nothing.
            delete window.data();
        }
    }

    base::Task<QQuickItem*> ShowWaitingWindow() override {
        auto* window = new QQuickItem();
        waitingWindows.emplace_back(window);
        co_return window;
    }
    /// Waiting windows not yet closed (closing deletes them later on the Qt loop).
    int OpenWaitingWindows() const;
    base::Task<bool> ShowPurchaseConfirmationWindow(std::string shopItemId, protomodel::shop::ShopItemConfig) override {
        // Noted before the answer is taken, so a declined item is listed as well.
        confirmedItems.push_back(shopItemId);
        const bool answer = confirmations.empty() ? true : confirmations.front();
        if (!confirmations.empty()) {
            confirmations.pop_front();
        }
        co_return answer;
    }
    base::Task<> ShowShopWindow(std::string category, core::TransitionSource source) override {
        shops.emplace_back(std::move(category), source);
        co_return;
    }
    void HidePurchaseConfirmationWindow() override { ++confirmationsHidden; }
};

/// The store's sheet, answered by the test.
class ScriptedSheet final : public store::IPurchaseSheet {
public:
    std::deque<bool> answers;
    int asked = 0;
    base::Task<bool> Ask(store::StoreProduct) override;
};

/// The ad card, closed by the test: true watched to the end, false closed early.
class ScriptedPresenter final : public ads::IAdPresenter {
public:
    std::vector<base::CompletionSource<bool>> shows;
    base::Task<bool> Present(ads::IronSourceAdUnits, std::string) override {
        base::CompletionSource<bool> show;
        // The stored copy and the local one must share one result: Finish completes the stored
        // copy while this coroutine waits on the local one.
        shows.push_back(show);
        co_return co_await show.Task();
    }
    /// Ends the oldest ad still on screen.
    void Finish(bool watched) {
        // Finished ads stay in the list and are skipped. With two ads open the first call ends the
        // first and the next call ends the second; with none open nothing happens.
        for (auto& show : shows) {
            if (!show.IsCompleted()) {
                show.SetResult(watched);
                return;
            }
        }
    }
};

class RecordingNotifications final : public core::IPushNotificationsService {
public:
    struct Sent {
        std::string title;
        std::string text;
        double seconds;
    };
    std::vector<Sent> sent;
    void Initialize() override {}
    void SendNotification(const std::string& title, const std::string& text, double fireTimeSecs) override {
        sent.push_back({title, text, fireTimeSecs});
    }
    void ScheduleComeBackNotification() override {}
    void RequestPermission() override {}
};

} // namespace monetization::testing
