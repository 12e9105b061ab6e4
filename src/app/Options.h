#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace app {

/// What the command line asks of one run of the game.
struct Options {
    QString dataDir;    ///< empty: the user's standard data folder
    QString contentDir; ///< empty: the project's content folder
    QSize windowSize{540, 960};
    bool help = false;
    QString screenshotFile; ///< a developer's option, not in the help: save what the window shows, then quit
};

/// A command line that can't be used, as the one line to tell the user.
struct OptionsError {
    QString message;
};

/// Reads the arguments after the program name; checks that a given content folder exists.
std::variant<Options, OptionsError> ParseOptions(const QStringList& arguments);

/// The text that --help prints.
QString OptionsHelp();

} // namespace app
