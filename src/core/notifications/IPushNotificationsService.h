#pragma once

#include <string>

namespace core {

/// The game's local notifications: the ticket reminder and the permission to show it.
class IPushNotificationsService {
public:
    virtual ~IPushNotificationsService() = default;
    virtual void Initialize() = 0;
    /// Schedules, moves or withdraws the reminder keyed by its title; nothing for a time of 0 or less.
    virtual void SendNotification(const std::string& title, const std::string& text, double fireTimeSecs) = 0;
    virtual void ScheduleComeBackNotification() = 0;
    /// Asks for the permission when it is not yet granted.
    virtual void RequestPermission() = 0;
};

} // namespace core
