#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace notifications {

/// Where a notification stands, as the device reports it for an id.
enum class ScheduledStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

const char* ToString(ScheduledStatus status);

/// A group of notifications that the player can silence as one.
struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string body;
    std::chrono::system_clock::time_point fireTime;
};

/// The device's local notifications: channels, scheduling by id, status and the permission to show them.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Schedules under the id; false (and nothing scheduled) when the channel was never registered.
    virtual bool Send(const std::string& channelId, std::int32_t id, const Notification& notification) = 0;
    /// Moves a scheduled notification; does nothing for an id that is not scheduled.
    virtual void Update(std::int32_t id, const Notification& notification) = 0;
    /// Withdraws a scheduled or shown notification.
    virtual void Cancel(std::int32_t id) = 0;
    virtual ScheduledStatus Status(std::int32_t id) = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    /// Asks the player; the answer arrives later and is not reported.
    virtual void RequestPermission(const std::string& permission) = 0;
};

} // namespace notifications
