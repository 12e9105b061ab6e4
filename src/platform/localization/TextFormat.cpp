/*
 * Copies a text in one pass from left to right and puts arguments in on the way. The helper only
 * recognises a placeholder; the loop decides whether an argument exists for it.
 */
#include "platform/localization/TextFormat.h"

#include "base/Log.h"

#include <optional>
#include <utility>

namespace localization {

namespace {

// The argument index of a placeholder "{digits}" at position, and where it ends; none when it is not one.
std::optional<std::pair<qsizetype, qsizetype>> Placeholder(const QString& format, qsizetype position) {
    qsizetype end = position + 1;
    qsizetype index = 0;
    // Takes six digits at most, which keeps the index below a million; with a seventh digit the
    // closing brace is not where the check expects it.
    while (end < format.size() && format[end].isDigit() && end - position <= 6) {
        index = index * 10 + format[end].digitValue();
        ++end;
    }
    // Turns down "{}", "{1" and "{1x}".
    if (end == position + 1 || end >= format.size() || format[end] != QLatin1Char('}')) {
        return std::nullopt;
    }
    return std::pair{index, end};
}

} // namespace

QString FormatText(const QString& format, const QStringList& arguments) {
    QString result;
    result.reserve(format.size());
    bool faulty = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Doubled braces are tested first, so "{{0}}" gives "{0}" as plain text, while "{{{0}}}"
        // puts the argument between braces.
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && doubled) {
            result += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char('{')) {
            if (const auto placeholder = Placeholder(format, i); placeholder && placeholder->first < arguments.size()) {
                result += arguments[placeholder->first];
                // Goes on after the closing brace; the inserted argument is not scanned, so braces
                // in it stay as they are.
                i = placeholder->second;
                continue;
            }
        }
        faulty = faulty || c == QLatin1Char('{') || c == QLatin1Char('}');
        result += c;
    }
    if (faulty) {
        base::log::Warning("text \"{}\" has a placeholder without its argument or a stray brace; shown as written",
                           format.toStdString());
    }
    return result;
}

} // namespace localization
