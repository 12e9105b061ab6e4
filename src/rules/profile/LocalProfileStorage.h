#pragma once

#include "rules/profile/IProfileStorage.h"

#include <filesystem>
#include <string_view>

namespace rules {

/// Keeps the profile in one file of the data folder, exactly its binary encoding.
///
/// Saves go through the durable writer, so a kill or a full disk leaves the old file or the new one, never a short
/// one. A file that exists but cannot be used is moved aside under another name before it counts as no profile, so
/// a new profile never overwrites it.
class LocalProfileStorage final : public IProfileStorage {
public:
    static constexpr std::string_view LocalProfilePath = "LocalProfile.bytes";

    explicit LocalProfileStorage(const std::filesystem::path& dataFolder)
        : _dataFolder(dataFolder), _filePath(dataFolder / LocalProfilePath) {}

    /// Encodes the profile at once; the newest of overlapping saves is the one that stays on disk.
    base::Task<bool> SaveAsync(const Profile& profile) override;
    /// None when there is no file, or when the file is unusable (then moved aside).
    /// Fails only when an unusable file cannot be moved aside, so that it is never overwritten.
    base::Task<std::optional<Profile>> LoadAsync() override;
    base::Task<bool> Drop() override;

    const std::filesystem::path& FilePath() const { return _filePath; }

private:
    /// Moves an unusable file to the first free name "LocalProfile.unusable-N.bytes" and answers that path.
    std::filesystem::path KeepAside(std::string_view reason) const;

    std::filesystem::path _dataFolder;
    std::filesystem::path _filePath;
};

} // namespace rules
