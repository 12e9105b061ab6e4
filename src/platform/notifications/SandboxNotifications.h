#pragma once

#include "base/IWallClock.h"
#include "platform/notifications/ILocalNotifications.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

namespace notifications {

/// Local notifications kept in a file of the data folder, so they last between runs; a scheduled one counts as
/// delivered once the device clock passes its fire time. The sandbox's player grants every permission asked for.
class SandboxNotifications final : public ILocalNotifications {
public:
    /// Far beyond what the channels and notifications of a game take.
    static constexpr std::uintmax_t ReadLimit = std::uintmax_t{1} << 20;

    SandboxNotifications(std::filesystem::path file, const base::IWallClock& clock);

    void RegisterChannel(const Channel& channel) override;
    bool Send(const std::string& channelId, std::int32_t id, const Notification& notification) override;
    void Update(std::int32_t id, const Notification& notification) override;
    void Cancel(std::int32_t id) override;
    ScheduledStatus Status(std::int32_t id) override;

    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;

    /// What is scheduled or shown, by id.
    struct Entry {
        std::string channelId;
        Notification notification;
    };
    const std::map<std::int32_t, Entry>& Entries() const { return _entries; }

private:
    void Load();
    void Store() const;

    std::filesystem::path _file;
    const base::IWallClock& _clock;
    std::map<std::string, Channel> _channels;
    std::map<std::int32_t, Entry> _entries;
    std::set<std::string> _granted;
};

} // namespace notifications
