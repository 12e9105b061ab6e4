#pragma once

#include "base/IRandom.h"
#include "base/IWallClock.h"
#include "base/LifetimeBound.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/IAnalyticsBackend.h"
#include "platform/backend/IAuthentication.h"
#include "platform/backend/IBackendInitialization.h"
#include "platform/backend/ICloudFunctions.h"
#include "platform/backend/ICloudSave.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace backend {

/// The game-backend services run locally: everything lives in a folder of the data folder and answers a few frames
/// later, as a remote service would. Tests can make each operation slow, silent or failing.
class SandboxBackend final : public base::LifetimeBound,
                             public IBackendInitialization,
                             public IAuthentication,
                             public ICloudFunctions,
                             public IAnalyticsBackend,
                             public ICloudSave {
public:
    enum class Operation { Initialize, SignIn, CallFunction, CloudSave };

    /// How the sandbox answers one kind of operation.
    struct Reply {
        enum class Mode { Answer, Silent, Fail };
        Mode mode = Mode::Answer;
        int frames = 2;
        std::string failure = "sandbox failure";
    };

    /// Analytics files together stay below twice this size.
    static constexpr std::uintmax_t AnalyticsFileLimit = std::uintmax_t{1024} * 1024;
    /// Far beyond the few bytes of the stored player id.
    static constexpr std::uintmax_t PlayerFileLimit = 4096;

    SandboxBackend(std::filesystem::path folder, const base::IWallClock& clock, base::IRandom& random);

    void SetReply(Operation operation, Reply reply);

    base::Task<> Initialize(std::string environment) override;

    base::Task<> SignInAnonymously() override;
    std::string PlayerId() const override { return _playerId; }
    /// Ends the session as the service would when it signs the player out.
    void SignOut();

    base::Task<std::string> Call(std::string name) override;

    void StartDataCollection() override { _collecting = true; }
    void StopDataCollection() override { _collecting = false; }
    /// Appends the event as one JSON line. The file is always a plain file of the folder's own: a link or anything
    /// else found under its name is replaced, never written through. A failed write is logged once, until one
    /// succeeds again.
    void RecordEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    std::filesystem::path AnalyticsFile() const { return _folder / "analytics.jsonl"; }

    base::Task<> Save(std::string key, std::string value) override;
    base::Task<std::optional<std::string>> Load(std::string key) override;

private:
    base::Task<> AwaitReply(Operation operation);
    std::string StoredPlayerId();
    std::map<std::string, std::string> ReadCloudValues() const;
    /// Appends the line to the analytics file; answers why it could not, or nothing.
    std::optional<std::string> AppendAnalytics(const std::string& line) const;

    std::filesystem::path _folder;
    const base::IWallClock& _clock;
    base::IRandom& _random;
    std::map<Operation, Reply> _replies;
    std::string _environment;
    std::string _playerId;
    bool _collecting = false;
    bool _analyticsFailing = false;
};

} // namespace backend
