#pragma once

#include "base/DurableFile.h"
#include "rules/profile/IProfileStorage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

/// Keeps the profile in one file of the data folder, exactly its binary encoding, with a sealed copy beside it
/// that tells a damaged file from a whole one.
///
/// Saves go through the durable writer, so a kill or a full disk leaves the old file or the new one, never a short
/// one. Each save first writes the copy ("LocalProfile.copy": the profile with its digest and the digests of the
/// files that may stand under the profile's name until this save has replaced it), then the profile itself; so at
/// any moment of a kill the profile on disk is one that the copy vouches for. A profile that the copy does not
/// vouch for, or that cannot be used at all, is moved aside under another name, so a new profile never overwrites
/// it, and the game goes on from the copy when the copy is whole.
class LocalProfileStorage final : public IProfileStorage {
public:
    static constexpr std::string_view LocalProfilePath = "LocalProfile.bytes";
    static constexpr std::string_view CopyPath = "LocalProfile.copy";
    /// Far beyond any profile the game writes, which stays within some kilobytes.
    static constexpr std::uintmax_t ReadLimit = std::uintmax_t{16} << 20;

    explicit LocalProfileStorage(const std::filesystem::path& dataFolder)
        : _dataFolder(dataFolder), _filePath(dataFolder / LocalProfilePath), _copyPath(dataFolder / CopyPath) {}

    /// Encodes the profile at once; the newest of overlapping saves is the one that stays on disk.
    base::Task<bool> SaveAsync(const Profile& profile) override;
    /// None when there is no file, or when the file is unusable (then moved aside) and no whole copy is left.
    /// Fails only when an unusable file cannot be moved aside, so that it is never overwritten.
    base::Task<std::optional<Profile>> LoadAsync() override;
    base::Task<bool> Drop() override;

    const std::filesystem::path& FilePath() const { return _filePath; }
    const std::filesystem::path& CopyFilePath() const { return _copyPath; }

private:
    /// The steps of a load and a save: the whole file, read or replaced through the durable file helper. A failure
    /// is answered, not thrown.
    static base::Task<base::DurableFile::ReadResult> ReadFileAsync(std::filesystem::path path);
    static base::Task<base::DurableFile::WriteResult> WriteFileAsync(std::filesystem::path path, std::string data);

    /// Logs why the file cannot be used and moves it aside.
    void KeepAside(const std::filesystem::path& file, std::string_view what, std::string_view reason) const;
    /// The copy's profile bytes and the digests it vouches for; none when there is no copy or it is damaged
    /// (then moved aside).
    struct Copy {
        std::string bytes;
        std::vector<std::string> vouched;
    };
    std::optional<Copy> ReadCopy() const;

    std::filesystem::path _dataFolder;
    std::filesystem::path _filePath;
    std::filesystem::path _copyPath;
    /// Digests of every content that may stand under the profile's name now: what was loaded or last written, and
    /// what saves under way are writing.
    std::vector<std::string> _mayBeOnDisk;
    /// The newest content handed to the profile's file.
    std::string _lastWritten;
    int _savesUnderWay = 0;
    bool _allSavesWritten = true;
};

} // namespace rules
