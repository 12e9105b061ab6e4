#pragma once

#include "base/Container.h"
#include "base/IWallClock.h"
#include "core/notifications/IPushNotificationsService.h"
#include "platform/notifications/ILocalNotifications.h"
#include "rules/catalogue/ITermTranslator.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace core {

/// Local notifications on the device's notification service, one slot per reminder title.
class AndroidPushNotificationsService final : public IPushNotificationsService {
public:
    using Inject = base::Deps<notifications::ILocalNotifications, rules::ITermTranslator, base::IWallClock>;

    enum class NotificationChannels { GameChannel = 0, ComeBackNotification = 1 };
    static constexpr std::int32_t ComeBackNotificationId = 50;
    static constexpr double ComeBackDelaySecs = 172800;
    static constexpr const char* NotificationPermission = "android.permission.POST_NOTIFICATIONS";

    AndroidPushNotificationsService(std::shared_ptr<notifications::ILocalNotifications> device,
                                    std::shared_ptr<rules::ITermTranslator> terms,
                                    std::shared_ptr<base::IWallClock> clock);

    void Initialize() override;
    void SendNotification(const std::string& title, const std::string& text, double fireTimeSecs) override;
    void ScheduleComeBackNotification() override;
    void RequestPermission() override;

    /// The slot of a reminder: the same title gives the same id in every run.
    static std::int32_t TitleHash(const std::string& title);
    static const char* ChannelId(NotificationChannels channel);

private:
    /// A channel is registered before the first notification goes out on it, as the device requires.
    void EnsureChannel(NotificationChannels channel);
    std::string Translate(const char* term) const;

    std::shared_ptr<notifications::ILocalNotifications> _device;
    std::shared_ptr<rules::ITermTranslator> _terms;
    std::shared_ptr<base::IWallClock> _clock;
    std::set<NotificationChannels> _registered;
};

} // namespace core
