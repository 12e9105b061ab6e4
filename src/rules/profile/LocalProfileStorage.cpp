#include "rules/profile/LocalProfileStorage.h"

#include "base/DurableFile.h"
#include "base/Log.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <sodium.h>
#include <stdexcept>
#include <system_error>

namespace rules {
namespace {

constexpr std::string_view CopyHeader = "matinee profile copy 1\n";
/// Enough for every content that overlapping saves may leave under the profile's name; only writes that keep
/// failing while others run could need more, and then a whole profile may be taken for damaged and the game goes
/// on from its copy, which is as new.
constexpr std::size_t MostVouched = 16;

std::string Digest(std::string_view bytes) {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("the digest library cannot start");
    }
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    std::string hex(hash.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
    hex.pop_back();
    return hex;
}

bool Holds(const std::vector<std::string>& digests, const std::string& digest) {
    return std::find(digests.begin(), digests.end(), digest) != digests.end();
}

/// The copy's text: its header, the digest of all that follows, the digests it vouches for, then the profile.
std::string Seal(const std::string& bytes, const std::vector<std::string>& vouched) {
    std::string body = fmt::format("{}\n", fmt::join(vouched, " ")) + bytes;
    return fmt::format("{}{}\n", CopyHeader, Digest(body)) + body;
}

/// A profile this system writes always holds its inventory and both currencies; one without them is cut short.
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

/// Decodes the bytes into `profile`; answers why they cannot be used, if they cannot.
std::optional<std::string> Decode(const std::string& bytes, Profile& profile) {
    if (bytes.empty()) {
        return "the file is empty";
    }
    try {
        profile = Profile::Decode(bytes);
    } catch (const std::exception& error) {
        return error.what();
    }
    return WhyUnusable(profile);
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
    const std::string digest = Digest(bytes);
    std::vector<std::string> vouched{digest};
    for (const auto& earlier : _mayBeOnDisk) {
        if (earlier != digest) {
            vouched.push_back(earlier);
        }
    }
    if (!Holds(_mayBeOnDisk, digest)) {
        _mayBeOnDisk.push_back(digest);
    }
    if (_mayBeOnDisk.size() > MostVouched) {
        _mayBeOnDisk.erase(_mayBeOnDisk.begin());
    }
    vouched.resize(std::min(vouched.size(), MostVouched));

    ++_savesUnderWay;
    // The copy goes first: until it is on disk, the profile file holds only contents that the copy on disk vouches
    // for.
    auto written = co_await WriteFileAsync(_copyPath, Seal(bytes, vouched));
    if (written) {
        _lastWritten = digest;
        written = co_await WriteFileAsync(_filePath, std::move(bytes));
    }
    --_savesUnderWay;
    if (!written) {
        _allSavesWritten = false;
        base::log::Error("Unable to save profile to local storage: {}", written.error);
    }
    if (_savesUnderWay == 0) {
        // Every write has ended, and when all of them succeeded the newest is what the file holds.
        if (_allSavesWritten) {
            _mayBeOnDisk = {_lastWritten};
        }
        _allSavesWritten = true;
    }
    co_return written.ok;
}

base::Task<std::optional<Profile>> LocalProfileStorage::LoadAsync() {
    // Read at once: the one load of a run happens at start-up, before any save.
    const auto read = co_await ReadFileAsync(_filePath);
    auto copy = ReadCopy();
    const auto fromCopy = [&]() -> std::optional<Profile> {
        if (!copy) {
            return std::nullopt;
        }
        Profile profile;
        if (const auto problem = Decode(copy->bytes, profile)) {
            KeepAside(_copyPath, "profile's copy", *problem);
            return std::nullopt;
        }
        return profile;
    };

    if (!read.exists) {
        if (copy) {
            base::log::Warning("[LocalProfileStorage] The profile file is missing; the game goes on from its copy");
        }
        co_return fromCopy();
    }
    if (!read.ok) {
        KeepAside(_filePath, "profile", read.error);
        co_return fromCopy();
    }
    if (copy) {
        const std::string digest = Digest(read.content);
        if (digest != copy->vouched.front()) {
            if (!Holds(copy->vouched, digest)) {
                KeepAside(_filePath, "profile",
                          "it is damaged: it is none of the profiles the game saved last, as its copy tells");
                base::log::Warning("[LocalProfileStorage] The game goes on from the last good profile, its copy");
                co_return fromCopy();
            }
            // Killed between the two writes of a save: the file holds the profile before it, the copy the newest.
            base::log::Info("[LocalProfileStorage] The last save ended before the profile file was replaced; the "
                            "game goes on from its copy, which is newer");
            _mayBeOnDisk = {digest};
            co_return fromCopy();
        }
    }
    Profile profile;
    if (const auto problem = Decode(read.content, profile)) {
        KeepAside(_filePath, "profile", *problem);
        co_return std::nullopt;
    }
    _mayBeOnDisk = {Digest(read.content)};
    co_return std::move(profile);
}

base::Task<base::DurableFile::ReadResult> LocalProfileStorage::ReadFileAsync(std::filesystem::path path) {
    co_return base::DurableFile::Read(path, ReadLimit);
}

base::Task<base::DurableFile::WriteResult> LocalProfileStorage::WriteFileAsync(std::filesystem::path path,
                                                                               std::string data) {
    return base::DurableFile::Write(std::move(path), std::move(data));
}

std::optional<LocalProfileStorage::Copy> LocalProfileStorage::ReadCopy() const {
    const auto read = base::DurableFile::Read(_copyPath, ReadLimit + 64 * 1024);
    if (!read.exists) {
        return std::nullopt;
    }
    if (!read.ok) {
        KeepAside(_copyPath, "profile's copy", read.error);
        return std::nullopt;
    }
    const std::string_view text = read.content;
    const auto digestEnd = text.find('\n', CopyHeader.size());
    const auto vouchedEnd = digestEnd == std::string_view::npos ? digestEnd : text.find('\n', digestEnd + 1);
    if (!text.starts_with(CopyHeader) || vouchedEnd == std::string_view::npos ||
        text.substr(CopyHeader.size(), digestEnd - CopyHeader.size()) != Digest(text.substr(digestEnd + 1))) {
        KeepAside(_copyPath, "profile's copy", "it is damaged: its digest does not match its content");
        return std::nullopt;
    }
    Copy copy;
    const std::string vouched(text.substr(digestEnd + 1, vouchedEnd - digestEnd - 1));
    for (std::size_t start = 0; start < vouched.size();) {
        const auto end = std::min(vouched.find(' ', start), vouched.size());
        copy.vouched.push_back(vouched.substr(start, end - start));
        start = end + 1;
    }
    copy.bytes = std::string(text.substr(vouchedEnd + 1));
    if (copy.vouched.empty() || copy.vouched.front() != Digest(copy.bytes)) {
        KeepAside(_copyPath, "profile's copy", "it is damaged: it does not vouch for its own profile");
        return std::nullopt;
    }
    return copy;
}

void LocalProfileStorage::KeepAside(const std::filesystem::path& file, std::string_view what,
                                    std::string_view reason) const {
    if (file == _filePath) {
        base::log::Error("Unable to load profile from local storage: {}", reason);
    } else {
        base::log::Error("[LocalProfileStorage] The {} cannot be used: {}", what, reason);
    }
    std::filesystem::path aside;
    try {
        aside = base::DurableFile::KeepAside(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The unusable {} cannot be kept aside: {}", what, error.what()));
    }
    base::log::Warning("[LocalProfileStorage] The unusable {} was kept as {}", what, aside.string());
}

base::Task<bool> LocalProfileStorage::Drop() {
    std::error_code error;
    std::filesystem::remove(_filePath, error);
    if (!error) {
        std::filesystem::remove(_copyPath, error);
    }
    if (error) {
        base::log::Error("Unable to drop profile from local storage: {}", error.message());
        co_return false;
    }
    _mayBeOnDisk.clear();
    co_return true;
}

} // namespace rules
