#pragma once

#include "app/Options.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

namespace e2e {

/// What one run of the automatic player is asked to do, on top of the game's own options.
struct AutoplayOptions {
    app::Options game;
    QString story;          ///< the story to play to its end; empty: no story
    int episodes = 0;       ///< with a story: how many episodes at most; 0: to the story's end
    int monkeyTaps = 0;     ///< random taps, drags and typing; 0: none
    std::uint64_t seed = 1; ///< draws the answers and the random input
    QString shotsFolder;    ///< empty: no screenshots
    QString traceFile;      ///< each look at the window, one line each; empty: none
    bool roads = false;     ///< every road a player has, over several sessions of the game in one data folder
    /// With roads: the one session to play in this process (first, later, killed, after-kill); empty: all, each
    /// in a process of its own.
    QString roadsSession;
    int clockAheadHours = 0; ///< the device's clock starts this far ahead of the real one
    /// Raw texts that the game is known to show still: reported on each screen they show on, but no fault.
    QStringList knownRawTexts;
    /// Roads that the game is known to break still: reported when they fail, and the roads go on.
    QStringList knownFailingRoads;
};

/// A command line that can't be used, as the one line to tell the user.
struct AutoplayOptionsError {
    QString message;
};

/// Takes the player's own options out and reads the rest as the game's; `game.help` asks for the help.
std::variant<AutoplayOptions, AutoplayOptionsError> ParseAutoplayOptions(const QStringList& arguments);

/// The sessions that --roads plays, in order.
const QStringList& RoadSessions();

/// The text that --help prints.
QString AutoplayHelp();

} // namespace e2e
