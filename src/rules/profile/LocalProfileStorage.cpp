#include "rules/profile/LocalProfileStorage.h"

#include "base/DurableFile.h"
#include "base/Log.h"

#include <fmt/format.h>
#include <stdexcept>
#include <system_error>

namespace rules {
namespace {

// A profile this system writes always holds its inventory and both currencies; one without them is cut short.
std::optional<std::string> WhyUnusable(const Profile& profile) {
    if (!profile.inventory) {
        return "it has no inventory";
    }
    for (const auto currency : {CurrencyId::Soft, CurrencyId::Hard}) {
        if (!profile.currencies.Contains(static_cast<std::int32_t>(currency))) {
            return fmt::format("it has no balance of currency {}", static_cast<std::int32_t>(currency));
        }
    }
    return std::nullopt;
}

} // namespace

base::Task<bool> LocalProfileStorage::SaveAsync(const Profile& profile) {
    std::string bytes;
    try {
        bytes = profile.Encode();
    } catch (const std::exception& error) {
        base::log::Error("Unable to save profile to local storage: {}", error.what());
        co_return false;
    }
    const auto written = co_await base::DurableFile::Write(_filePath, std::move(bytes));
    if (!written) {
        base::log::Error("Unable to save profile to local storage: {}", written.error);
    }
    co_return written.ok;
}

base::Task<std::optional<Profile>> LocalProfileStorage::LoadAsync() {
    // Read at once: the one load of a run happens at start-up, before any save.
    const auto read = base::DurableFile::Read(_filePath);
    if (!read.exists) {
        co_return std::nullopt;
    }
    if (!read.ok) {
        KeepAside(read.error);
        co_return std::nullopt;
    }
    if (read.content.empty()) {
        KeepAside("the file is empty");
        co_return std::nullopt;
    }
    Profile profile;
    try {
        profile = Profile::Decode(read.content);
    } catch (const std::exception& error) {
        KeepAside(error.what());
        co_return std::nullopt;
    }
    if (const auto problem = WhyUnusable(profile)) {
        KeepAside(*problem);
        co_return std::nullopt;
    }
    co_return std::move(profile);
}

std::filesystem::path LocalProfileStorage::KeepAside(std::string_view reason) const {
    base::log::Error("Unable to load profile from local storage: {}", reason);
    for (int attempt = 1;; ++attempt) {
        auto aside = _dataFolder / fmt::format("LocalProfile.unusable-{}.bytes", attempt);
        std::error_code error;
        if (std::filesystem::exists(aside, error) || error) {
            if (error || attempt >= 10'000) {
                throw std::runtime_error(fmt::format("The unusable profile {} cannot be kept aside: {}",
                                                     _filePath.string(), error ? error.message() : "no free name"));
            }
            continue;
        }
        std::filesystem::rename(_filePath, aside, error);
        if (error) {
            throw std::runtime_error(
                fmt::format("The unusable profile {} cannot be kept aside: {}", _filePath.string(), error.message()));
        }
        base::log::Warning("[LocalProfileStorage] The unusable profile was kept as {}", aside.string());
        return aside;
    }
}

base::Task<bool> LocalProfileStorage::Drop() {
    std::error_code error;
    std::filesystem::remove(_filePath, error);
    if (error) {
        base::log::Error("Unable to drop profile from local storage: {}", error.message());
        co_return false;
    }
    co_return true;
}

} // namespace rules
