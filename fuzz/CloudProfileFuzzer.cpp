// The profile in the cloud save: the JSON text the backend hands back, loaded as the profile.

#include "FuzzTarget.h"
#include "rules/profile/CloudProfileStorage.h"
#include "rules/profile/ICloudSaveStore.h"

namespace {

/// Holds only the profile's key, with the input as its value.
class OneValueStore final : public rules::ICloudSaveStore {
public:
    explicit OneValueStore(std::string value) : _value(std::move(value)) {}
    base::Task<> ForceSaveAsync(std::map<std::string, std::string>) override { co_return; }
    base::Task<std::map<std::string, std::string>> LoadAsync(std::set<std::string>) override {
        co_return std::map<std::string, std::string>{{std::string(rules::CloudProfileStorage::ProfileKey), _value}};
    }
    base::Task<> ForceDeleteAsync(std::string) override { co_return; }

private:
    std::string _value;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OneValueStore store{std::string(fuzz::Text(data, size))};
    rules::CloudProfileStorage storage(store);
    auto load = storage.LoadAsync();
    if (!load.IsDone()) {
        fuzz::Fault("the load waited");
    }
    const auto profile = load.Result();
    if (!profile) {
        return 0;
    }
    // What came from the cloud goes back there, and to the local file, and must come back the same from both.
    const std::string encoded = profile->Encode();
    if (rules::Profile::Decode(encoded).Encode() != encoded) {
        fuzz::Fault("a profile from the cloud does not survive the local file");
    }
    if (rules::Profile::FromJson(profile->ToJson()).Encode() != encoded) {
        fuzz::Fault("a profile from the cloud does not survive the cloud");
    }
    return 0;
}
