/*
 * Turns the command line into an Options value or a message saying why it can't be used.
 * ParseOptions walks the arguments once, stops at the first error and leaves printing and exit
 * statuses to its caller. A repeated option keeps its last value.
 */
#include "app/Options.h"

#include <QDir>
#include <QRegularExpression>

namespace app {
namespace {

// Each side needs two to five digits and must be at least 100: "540x960" passes, "99x500" fits the
// pattern but is refused, and "540X960" does not match. Five digits also keep toInt from
// overflowing.
std::optional<QSize> ParseSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{2,5})x([0-9]{2,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 100 || size.height() < 100) {
        return std::nullopt;
    }
    return size;
}

} // namespace

std::variant<Options, OptionsError> ParseOptions(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        // These names and the branches below must agree: a name added only here would end up in
        // the size branch.
        const bool takesValue = argument == QLatin1String("--data-dir") || argument == QLatin1String("--content") ||
                                argument == QLatin1String("--size") || argument == QLatin1String("--screenshot");
        if (!takesValue) {
            return OptionsError{QStringLiteral("unknown option '%1' (see --help)").arg(argument)};
        }
        if (i + 1 >= arguments.size()) {
            return OptionsError{QStringLiteral("option %1 needs a value (see --help)").arg(argument)};
        }
        // The next argument is the value whatever it looks like, so "--data-dir --help" names a
        // folder "--help" and shows no help. The increment keeps the loop from reading it again as
        // an option.
        const QString& value = arguments[++i];
        if (argument == QLatin1String("--data-dir")) {
            options.dataDir = value;
        } else if (argument == QLatin1String("--screenshot")) {
            options.screenshotFile = value;
        } else if (argument == QLatin1String("--content")) {
            // Only the folder's existence is checked here; its manifest and terms are read later,
            // when the game is launched.
            if (!QDir(value).exists()) {
                return OptionsError{QStringLiteral("content folder '%1' does not exist").arg(value)};
            }
            options.contentDir = value;
        } else if (const auto size = ParseSize(value)) {
            // Only --size gets this far, since the other three names are handled above.
            options.windowSize = *size;
        } else {
            return OptionsError{QStringLiteral("--size wants WIDTHxHEIGHT, such as 540x960, not '%1'").arg(value)};
        }
    }
    return options;
}

// The defaults named here are plain text, so a change to the real ones has to be repeated in these
// lines.
QString OptionsHelp() {
    return QStringLiteral("usage: matinee [--data-dir DIR] [--content DIR] [--size WxH] [--help]\n"
                          "  --data-dir DIR  where the profile and saves live (default: the user's data folder)\n"
                          "  --content DIR   the game's content folder (default: the project's content/)\n"
                          "  --size WxH      window size in pixels (default: 540x960)\n"
                          "  --help          print this text\n");
}

} // namespace app
