/*
 * Turns the autoplay command line into options, or into an error with a message for the user. A
 * first pass takes out autoplay's own options and collects everything else for the game's parser,
 * which runs after it. Only then are the combinations checked, since they depend on both sets. The
 * first problem found ends the parse.
 */
#include "AutoplayOptions.h"

#include <limits>

namespace e2e {
namespace {

/// A whole number from `low` up, or nothing.
std::optional<std::uint64_t> ParseCount(const QString& text, std::uint64_t low) {
    bool ok = false;
    // Empty text, anything but a decimal number, and a value too big for 64 bits all leave ok
    // false.
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value < low) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::variant<AutoplayOptions, AutoplayOptionsError> ParseAutoplayOptions(const QStringList& arguments) {
    AutoplayOptions options;
    QStringList gameArguments;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Handled ahead of the others because it takes no value.
        if (argument == QLatin1String("--roads")) {
            options.roads = true;
            continue;
        }
        // Every option here takes the next argument as its value. A new one needs its name in this
        // list and a branch below: without the branch it would fall to the last else and be stored
        // as monkey taps.
        const bool ours = argument == QLatin1String("--story") || argument == QLatin1String("--episodes") ||
                          argument == QLatin1String("--seed") || argument == QLatin1String("--monkey") ||
                          argument == QLatin1String("--shots") || argument == QLatin1String("--trace") ||
                          argument == QLatin1String("--known-raw") || argument == QLatin1String("--roads-session") ||
                          argument == QLatin1String("--known-failing-road") ||
                          argument == QLatin1String("--clock-ahead");
        if (!ours) {
            // Unknown options aren't refused here; that is left to the game's parser.
            gameArguments << argument;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return AutoplayOptionsError{QStringLiteral("option %1 needs a value (see --help)").arg(argument)};
        }
        // The value is taken as it stands, even if it looks like an option: in "--story --seed",
        // the story becomes "--seed". If an option with a single value is repeated, the last one
        // wins, while the two known lists grow.
        const QString& value = arguments[++i];
        if (argument == QLatin1String("--story")) {
            options.story = value;
        } else if (argument == QLatin1String("--shots")) {
            options.shotsFolder = value;
        } else if (argument == QLatin1String("--trace")) {
            options.traceFile = value;
        } else if (argument == QLatin1String("--known-raw")) {
            options.knownRawTexts << value;
        } else if (argument == QLatin1String("--known-failing-road")) {
            options.knownFailingRoads << value;
        } else if (argument == QLatin1String("--roads-session")) {
            // Checked against the same list that the message prints, so the two can't drift apart.
            if (!RoadSessions().contains(value)) {
                return AutoplayOptionsError{QStringLiteral("--roads-session wants one of %1, not '%2'")
                                                .arg(RoadSessions().join(QStringLiteral(", ")), value)};
            }
            options.roadsSession = value;
        } else if (argument == QLatin1String("--clock-ahead")) {
            const auto hours = ParseCount(value, 0);
            // The limit is 8760 hours: 8760 passes and 8761 is refused. It also keeps the cast to
            // int in range.
            if (!hours || *hours > 24u * 365u) {
                return AutoplayOptionsError{QStringLiteral("--clock-ahead wants hours, not '%1'").arg(value)};
            }
            options.clockAheadHours = int(*hours);
        } else if (argument == QLatin1String("--seed")) {
            // Zero is a valid seed, and the whole 64-bit range is accepted.
            const auto seed = ParseCount(value, 0);
            if (!seed) {
                return AutoplayOptionsError{QStringLiteral("--seed wants a whole number, not '%1'").arg(value)};
            }
            options.seed = *seed;
        } else {
            // Shared by --episodes and --monkey. Counts start at 1 because the checks further down
            // read 0 as "not given". The upper bound keeps the cast below from overflowing.
            const auto count = ParseCount(value, 1);
            if (!count || *count > std::uint64_t(std::numeric_limits<int>::max())) {
                return AutoplayOptionsError{QStringLiteral("%1 wants a count from 1, not '%2'").arg(argument, value)};
            }
            (argument == QLatin1String("--episodes") ? options.episodes : options.monkeyTaps) = int(*count);
        }
    }
    // Runs after the loop, so a mistake in autoplay's own options is reported before one in the
    // game's.
    const auto game = app::ParseOptions(gameArguments);
    if (const auto* error = std::get_if<app::OptionsError>(&game)) {
        return AutoplayOptionsError{error->message};
    }
    options.game = std::get<app::Options>(game);
    // Leaves before the combination checks, or --help alone would be refused for naming nothing to
    // play.
    if (options.game.help) {
        return options;
    }
    // An empty roadsSession is fine here: main then hands over to PlayRoadSessions instead of
    // playing in this process.
    if (options.roads) {
        if (!options.story.isEmpty() || options.monkeyTaps > 0) {
            return AutoplayOptionsError{QStringLiteral("--roads plays alone, without --story or --monkey")};
        }
        if (options.game.dataDir.isEmpty()) {
            return AutoplayOptionsError{QStringLiteral("--roads needs --data-dir: its sessions share that folder")};
        }
        return options;
    }
    // Reached only without --roads, so a session name here has nothing to belong to.
    if (!options.roadsSession.isEmpty()) {
        return AutoplayOptionsError{QStringLiteral("--roads-session goes with --roads (see --help)")};
    }
    // At least one of the two is needed; a story together with monkey taps passes.
    if (options.story.isEmpty() && options.monkeyTaps == 0) {
        return AutoplayOptionsError{QStringLiteral("give --story ID, --monkey TAPS or --roads (see --help)")};
    }
    // Catches input such as "--monkey 50 --episodes 2"; --episodes on its own has already failed
    // the check above.
    if (options.episodes > 0 && options.story.isEmpty()) {
        return AutoplayOptionsError{QStringLiteral("--episodes goes with --story (see --help)")};
    }
    return options;
}

// The accepted values of --roads-session. The list is built on the first call and lives as long as
// the process, so the returned reference stays valid.
const QStringList& RoadSessions() {
    static const QStringList sessions = {QStringLiteral("first"), QStringLiteral("later"), QStringLiteral("killed"),
                                         QStringLiteral("after-kill"), QStringLiteral("out-of-tickets")};
    return sessions;
}

// The game's help is appended without its first line, since this text brings its own usage line
// and heading. The session names are written out by hand here, so a change to RoadSessions has to
// be repeated in this text.
QString AutoplayHelp() {
    return QStringLiteral(
               "usage: matinee-autoplay (--story ID [--episodes N] | --monkey TAPS | --roads --data-dir DIR) [--seed "
               "N] "
               "[--shots DIR] [--trace FILE] [game options]\n"
               "Plays the real game on a stepped clock with pointer and key events only.\n"
               "  --story ID      play that story from where the data folder stands to its end\n"
               "  --episodes N    with --story: stop after N episodes\n"
               "  --monkey TAPS   random taps, double taps, drags and typing everywhere\n"
               "  --roads         every road a player has (popcorn, real money, ads, tickets, the free ticket, "
               "rewards,\n"
               "                  rating, replay, a story left and continued, the language) in a first session, a\n"
               "                  later one, one killed mid-road, one after it and one out of tickets, each checked\n"
               "                  in the saved profile\n"
               "  --roads-session NAME  only that session of the roads, in this process (first, later, killed,\n"
               "                  after-kill, out-of-tickets)\n"
               "  --clock-ahead H the device's clock starts H hours ahead\n"
               "  --known-failing-road NAME  a road the game still breaks: reported, and the roads go on\n"
               "  --seed N        the draws of answers and input (default 1); the same seed gives the same run\n"
               "  --shots DIR     save a PNG of each kind of screen met\n"
               "  --trace FILE    write the frame, kind and fingerprint of each look at the window, to compare runs\n"
               "  --known-raw TEXT  a raw text the game still shows: reported, but no fault (may be repeated)\n"
               "It ends non-zero on a crash, a screen it can't leave, a negative balance, a text no player should see "
               "(a term key, a catalogue id, English on a screen in another language) or (with --story) a logged "
               "error.\n"
               "game options:\n") +
           app::OptionsHelp().section(QLatin1Char('\n'), 1);
}

} // namespace e2e
