#pragma once

#include "SceneFixture.h"
#include "app/Game.h"
#include "core/loading/LoadingView.h"
#include "core/states/GameStateMachine.h"
#include "model/proto/common/common.pm.h"
#include "model/proto/player/profile.pm.h"
#include "platform/backend/SandboxBackend.h"
#include "platform/localization/LocalizationManager.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace app::testing {

/// The profile's currency keys.
constexpr std::int32_t soft = static_cast<std::int32_t>(protomodel::Common::CurrencyId::Soft);
constexpr std::int32_t hard = static_cast<std::int32_t>(protomodel::Common::CurrencyId::Hard);

/// The end-of-episode card's buttons, by their terms.
inline const QString takeReward = QStringLiteral("Story/Episode_End_Take_Reward");
inline const QString buyNext = QStringLiteral("Story/Episode_End_Buy_Next");

/// The whole game started as the program starts it, over the real content and a data folder of its own; each
/// test steps its frames by hand.
class GameFixture : public scene::testing::SceneFixture {
protected:
    GameFixture();
    ~GameFixture() override;

    /// Starts the game; `configure` may change the backend before anything runs.
    void Start(const std::function<void(backend::SandboxBackend&)>& configure = {});
    /// Ends the game as far as a test can: its screens, then its services, once the writes under way are done.
    void Stop();

    /// Runs Qt, the main loop and the frame clock until the condition holds, for at most a few seconds.
    bool RunUntil(const std::function<bool()>& condition, int milliseconds = 8000);
    /// Until the start-up has run to its end (the first screen is in and the start-up view on its way out) and
    /// the saves behind it have reached the disk.
    bool RunToFirstScreen();
    /// A first run of the game, then a second over the same data folder: the main menu, the start-up view gone.
    bool StartAtTheMenu();
    /// Whether a button with the term is visible and tappable.
    bool ShowsButton(const QString& term);
    /// A real click at the centre of the visible, tappable button with the term; false when there is none.
    bool TapButton(const QString& term);
    /// The text that the story's engine shows on any of its printers; empty while it shows none.
    std::string PrintedLine() const;

    /// From the menu, once the start-up view has gone: Play, until the story shows a line.
    bool EnterStory();
    /// One move of a player in the story: names the character, takes the first answer offered, or taps the stage
    /// to go on.
    void PlayOn();
    /// The story's back button, until the menu is in and the story's saves are on disk.
    bool LeaveStory();
    /// From the menu into the story, the given number of moves of play, and back; fails the test where it stops.
    void PlayRound(int moves);

    /// The assets that something holds, with the number of holders (one for what an episode preloaded).
    std::map<std::string, int> HeldAssets() const;

    std::filesystem::path DataPath() const;
    protomodel::player::Profile StoredProfile() const;
    /// Every file under the data folder, by its path in the folder, with its bytes.
    std::map<std::string, std::string> StoredFiles() const;

    QString contentRoot;
    QTemporaryDir dataFolder;
    std::shared_ptr<localization::LocalizationManager> terms;
    std::unique_ptr<Game> game;
    std::shared_ptr<core::GameStateMachine> machine;
    core::LoadingView* startView = nullptr;
};

std::string ReadFile(const std::filesystem::path& file);

} // namespace app::testing
