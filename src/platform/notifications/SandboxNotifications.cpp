/*
 * Imitates the device's notifications with maps in memory that are mirrored to one JSON file. The
 * constructor loads the file, and a change writes the whole state anew without waiting for the
 * write to end. Nothing is ever fired: whether a notification is delivered is worked out from the
 * clock each time its status is asked. A failed write is only logged, and the state in memory
 * stays as it is.
 */
#include "platform/notifications/SandboxNotifications.h"

#include "base/DurableFile.h"
#include "base/Log.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace notifications {
namespace {

using Clock = std::chrono::system_clock;

// Drops fractions of a second, so a fire time of 10.9 s comes back as 10 s after a reload.
std::int64_t ToSeconds(Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Takes its parameters by value because the coroutine can outlast the call that started it.
base::Task<> WriteState(std::filesystem::path file, std::string content) {
    const auto written = co_await base::DurableFile::Write(std::move(file), std::move(content));
    if (!written) {
        base::log::Error("[SandboxNotifications] state not stored: {}", written.error);
    }
}

} // namespace

const char* ToString(ScheduledStatus status) {
    switch (status) {
    case ScheduledStatus::Unavailable:
        return "Unavailable";
    case ScheduledStatus::Unknown:
        return "Unknown";
    case ScheduledStatus::Scheduled:
        return "Scheduled";
    case ScheduledStatus::Delivered:
        return "Delivered";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown";
}

SandboxNotifications::SandboxNotifications(std::filesystem::path file, const base::IWallClock& clock)
    : _file(std::move(file)), _clock(clock) {
    Load();
}

void SandboxNotifications::RegisterChannel(const Channel& channel) {
    // Registering an id again replaces the channel's earlier details.
    _channels[channel.id] = channel;
    Store();
}

bool SandboxNotifications::Send(const std::string& channelId, std::int32_t id, const Notification& notification) {
    if (!_channels.contains(channelId)) {
        base::log::Error("[SandboxNotifications] channel {} is not registered; notification {} dropped", channelId, id);
        return false;
    }
    // An id holds one notification: sending under it again replaces the earlier one, channel
    // included, even if that was already delivered.
    _entries[id] = Entry{channelId, notification};
    Store();
    return true;
}

void SandboxNotifications::Update(std::int32_t id, const Notification& notification) {
    // Asking the status keeps delivered notifications unchanged, and it keeps the indexing below
    // from creating an entry for an unknown id. The channel stays as it was sent.
    if (Status(id) != ScheduledStatus::Scheduled) {
        return;
    }
    _entries[id].notification = notification;
    Store();
}

void SandboxNotifications::Cancel(std::int32_t id) {
    // Writes the file only when something was really removed.
    if (_entries.erase(id) > 0) {
        Store();
    }
}

ScheduledStatus SandboxNotifications::Status(std::int32_t id) {
    const auto found = _entries.find(id);
    if (found == _entries.end()) {
        return ScheduledStatus::Unknown;
    }
    // The fire time itself counts as delivered: one set for 12:00:00 is delivered at exactly
    // 12:00:00. As nothing is recorded, a clock set back makes it scheduled again.
    return found->second.notification.fireTime <= _clock.UtcNow() ? ScheduledStatus::Delivered
                                                                  : ScheduledStatus::Scheduled;
}

bool SandboxNotifications::HasPermission(const std::string& permission) const {
    return _granted.contains(permission);
}

void SandboxNotifications::RequestPermission(const std::string& permission) {
    base::log::Info("[SandboxNotifications] the player grants {}", permission);
    _granted.insert(permission);
    Store();
}

void SandboxNotifications::Load() {
    const auto stored = base::DurableFile::Read(_file, ReadLimit);
    // No file yet is the normal first run, not a fault.
    if (!stored.exists) {
        return;
    }
    // Holds the read error if reading failed; a parsing fault replaces it below.
    std::string fault = stored.error;
    if (stored.ok) {
        try {
            const auto json = nlohmann::json::parse(stored.content);
            if (!json.is_object()) {
                throw std::invalid_argument("it holds no object");
            }
            // An absent list counts as empty, but a field missing inside a channel or entry throws
            // and makes the whole file count as damaged.
            for (const auto& channel : json.value("channels", nlohmann::json::array())) {
                Channel c{channel.at("id"), channel.at("name"), channel.at("description"), channel.at("importance")};
                _channels[c.id] = c;
            }
            for (const auto& entry : json.value("entries", nlohmann::json::array())) {
                Notification n{entry.at("title"), entry.at("body"),
                               Clock::time_point{std::chrono::seconds{entry.at("fireTime").get<std::int64_t>()}}};
                _entries[entry.at("id").get<std::int32_t>()] = Entry{entry.at("channel"), std::move(n)};
            }
            for (const auto& permission : json.value("granted", nlohmann::json::array())) {
                _granted.insert(permission.get<std::string>());
            }
            // Only a complete load leaves here; every fault goes on to the reset below.
            return;
        } catch (const std::exception& error) {
            fault = error.what();
        }
    }
    // A fault can come halfway, for instance in the second entry when the channels are already
    // filled in, so whatever was read is dropped.
    _channels.clear();
    _entries.clear();
    _granted.clear();
    // Kept aside, so that the next change does not write over what it held.
    base::log::Error("[SandboxNotifications] {} is damaged ({}); starting with no notifications; {}", _file.string(),
                     fault, base::DurableFile::KeepAsideForLog(_file));
}

void SandboxNotifications::Store() const {
    // The lists start as arrays so that an empty one is written as [] and not as null.
    nlohmann::json json{
        {"channels", nlohmann::json::array()}, {"entries", nlohmann::json::array()}, {"granted", _granted}};
    for (const auto& [id, channel] : _channels) {
        json["channels"].push_back({{"id", id},
                                    {"name", channel.name},
                                    {"description", channel.description},
                                    {"importance", channel.importance}});
    }
    for (const auto& [id, entry] : _entries) {
        json["entries"].push_back({{"id", id},
                                   {"channel", entry.channelId},
                                   {"title", entry.notification.title},
                                   {"body", entry.notification.body},
                                   {"fireTime", ToSeconds(entry.notification.fireTime)}});
    }
    // The text is finished here, before the write starts, so later changes cannot mix into it.
    // Invalid UTF-8 in a title or body is written as replacement characters; the default handling
    // would throw.
    base::Forget(WriteState(_file, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

} // namespace notifications
