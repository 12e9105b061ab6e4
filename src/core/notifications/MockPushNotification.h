#pragma once

#include "core/notifications/IPushNotificationsService.h"

namespace core {

/// Local notifications that do nothing, for builds without them.
class MockPushNotification final : public IPushNotificationsService {
public:
    void Initialize() override {}
    void SendNotification(const std::string&, const std::string&, double) override {}
    void ScheduleComeBackNotification() override {}
    void RequestPermission() override {}
};

} // namespace core
