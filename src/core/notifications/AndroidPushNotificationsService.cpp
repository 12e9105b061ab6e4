/*
 * Turns the game's reminders into notifications scheduled through the device interface.
 * SendNotification derives an id from the title, asks the device what became of that id, and
 * sends, updates or cancels accordingly. The come-back reminder uses one fixed id and is replaced
 * on each call. Both paths make sure their channel is registered before they send, and both count
 * the fire time from the injected clock.
 */
#include "core/notifications/AndroidPushNotificationsService.h"

#include "base/Log.h"

#include <QString>
#include <cmath>
#include <ctime>
#include <fmt/chrono.h>

namespace core {
namespace {

using Clock = std::chrono::system_clock;

// Serves the log line only; the notification itself carries the clock's time point, which has no
// time zone.
std::string LocalText(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", parts);
}

// The cast is needed because a duration in floating-point seconds does not convert implicitly to
// the clock's integer ticks; what is finer than a tick is cut off.
Clock::time_point After(Clock::time_point now, double seconds) {
    return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

AndroidPushNotificationsService::AndroidPushNotificationsService(
    std::shared_ptr<notifications::ILocalNotifications> device, std::shared_ptr<rules::ITermTranslator> terms,
    std::shared_ptr<base::IWallClock> clock)
    : _device(std::move(device)), _terms(std::move(terms)), _clock(std::move(clock)) {}

const char* AndroidPushNotificationsService::ChannelId(NotificationChannels channel) {
    return channel == NotificationChannels::GameChannel ? "GameChannel" : "ComeBackNotification";
}

// Hashes the UTF-16 units in two streams, even positions into h1 and odd ones into h2, in unsigned
// arithmetic that may wrap. For "A" (65), h1 becomes 5381 * 33 = 177573, xor 65 = 177636, and h2
// stays 5381. A change to the arithmetic would give each title a new id, and reminders scheduled
// under the old one would no longer be found.
std::int32_t AndroidPushNotificationsService::TitleHash(const std::string& title) {
    const QString text = QString::fromStdString(title);
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    auto unit = [&](qsizetype i) -> std::optional<std::uint32_t> {
        // The end of the text and a zero unit both end the hash, so whatever follows an embedded
        // zero has no effect on the id.
        if (i >= size || units[i] == 0) {
            return std::nullopt;
        }
        return units[i];
    };
    for (qsizetype k = 0;; k += 2) {
        const auto even = unit(k);
        if (!even) {
            break;
        }
        h1 = (h1 * 33u) ^ *even;
        const auto odd = unit(k + 1);
        if (!odd) {
            break;
        }
        h2 = (h2 * 33u) ^ *odd;
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

void AndroidPushNotificationsService::Initialize() {
    EnsureChannel(NotificationChannels::GameChannel);
}

void AndroidPushNotificationsService::EnsureChannel(NotificationChannels channel) {
    // The insertion tells whether the channel is new, so repeated calls register it once per
    // service object.
    if (!_registered.insert(channel).second) {
        return;
    }
    if (channel == NotificationChannels::GameChannel) {
        _device->RegisterChannel({"GameChannel", "GameChannel", "Game events notifications"});
    } else {
        _device->RegisterChannel({"ComeBackNotification", "ComeBackNotification", "Reminders to come back"});
    }
}

void AndroidPushNotificationsService::SendNotification(const std::string& title, const std::string& text,
                                                       double fireTimeSecs) {
    // The negated comparison also turns away NaN, and the second test infinity; neither could be
    // converted to clock ticks.
    if (!(fireTimeSecs > 0) || !std::isfinite(fireTimeSecs)) {
        return;
    }
    EnsureChannel(NotificationChannels::GameChannel);
    const std::int32_t id = TitleHash(title);
    const notifications::Notification notification{title, text, After(_clock->UtcNow(), fireTimeSecs)};
    // Read once, before anything changes, so the log line below reports the state that was found
    // and not the result.
    const auto status = _device->Status(id);
    switch (status) {
    case notifications::ScheduledStatus::Unknown:
        _device->Send(ChannelId(NotificationChannels::GameChannel), id, notification);
        break;
    case notifications::ScheduledStatus::Scheduled:
        _device->Update(id, notification);
        break;
    // A reminder already delivered is only cleared; this call schedules nothing in its place.
    case notifications::ScheduledStatus::Delivered:
        _device->Cancel(id);
        break;
    case notifications::ScheduledStatus::Unavailable:
        break;
    }
    base::log::Info("[AndroidPushNotificationsService] send notification {}. Date: {}. Status: {}", title,
                    LocalText(notification.fireTime), notifications::ToString(status));
}

void AndroidPushNotificationsService::ScheduleComeBackNotification() {
    EnsureChannel(NotificationChannels::ComeBackNotification);
    // Removing the earlier reminder restarts the wait: the new one is due 172800 seconds, or 48
    // hours, from now.
    _device->Cancel(ComeBackNotificationId);
    _device->Send(ChannelId(NotificationChannels::ComeBackNotification), ComeBackNotificationId,
                  {Translate("Notifications/ComeBack_Title"), Translate("Notifications/ComeBack_Description"),
                   After(_clock->UtcNow(), ComeBackDelaySecs)});
}

void AndroidPushNotificationsService::RequestPermission() {
    if (!_device->HasPermission(NotificationPermission)) {
        _device->RequestPermission(NotificationPermission);
    }
}

// A term without a translation is shown as its own key, so the notification still has a text.
std::string AndroidPushNotificationsService::Translate(const char* term) const {
    return _terms->Translate(term).value_or(term);
}

} // namespace core
