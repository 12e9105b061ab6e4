// The stored profile: the file the game finds in its data folder, loaded, checked and migrated to the catalogue.

#include "ContentCatalogue.h"
#include "FuzzTarget.h"
#include "rules/profile/LocalProfileStorage.h"
#include "rules/profile/ProfileMigration.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::ContentCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::ScratchFolder() / "profile";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / rules::LocalProfileStorage::LocalProfilePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    rules::LocalProfileStorage storage(folder);
    auto load = storage.LoadAsync();
    if (!load.IsDone()) {
        fuzz::Fault("the load waited");
    }
    auto profile = load.Result();
    if (!profile) {
        return 0;
    }
    rules::ProfileMigration().Migrate(*profile, fuzz::ContentCatalogue());
    // What the game accepted it saves again; that save must load as the same profile.
    const std::string saved = profile->Encode();
    if (rules::Profile::Decode(saved).Encode() != saved) {
        fuzz::Fault("a saved profile loads back different");
    }
    return 0;
}
