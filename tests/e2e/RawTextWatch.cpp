/*
 * Decides whether a text on screen is a raw key, an id or untranslated English. Load reads the
 * term files and the catalogue, the constructor sorts the terms into sets for exact lookup and
 * patterns for captions with placeholders, and Check asks them in turn. Texts of the language
 * shown are let through before any other test, so the sets may overlap without raising false
 * alarms.
 */
#include "RawTextWatch.h"

#include <QFile>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace e2e {
namespace {

/// A term key, or text shaped like one: "UI/Play", "Products/tickets_large".
const QRegularExpression termShape(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)+$"));
// Only numbered placeholders count: "{0}" and "{12}" match, "{name}" doesn't.
const QRegularExpression placeholder(QStringLiteral("\\{[0-9]+\\}"));
/// A formatted caption is told by its words only when they are enough not to match any text.
constexpr qsizetype patternWordsAtLeast = 4;

/// The whole texts that a caption with placeholders can give.
std::optional<QRegularExpression> PatternOf(const QString& caption) {
    if (!caption.contains(placeholder)) {
        return std::nullopt;
    }
    // The fixed parts around the placeholders: "Next episode for {0}" splits into "Next episode
    // for " and an empty string.
    const QStringList words = caption.split(placeholder);
    QStringList escaped;
    qsizetype letters = 0;
    for (const QString& word : words) {
        escaped << QRegularExpression::escape(word);
        // Spaces at the ends don't count, but inner spaces and punctuation do. "Next episode for
        // {0}" reaches 16 and gets a pattern; "{0}/10" has only the 3 of "/10" and gets none, as
        // it would fit almost any fraction.
        letters += word.simplified().size();
    }
    if (letters < patternWordsAtLeast) {
        return std::nullopt;
    }
    // Anchored, so a longer sentence that merely contains the caption doesn't match. Each
    // placeholder must stand for at least one character, and may span line breaks.
    return QRegularExpression(QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".+?"))),
                              QRegularExpression::DotMatchesEverythingOption);
}

nlohmann::json ReadJson(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("can't read " + file.toStdString());
    }
    return nlohmann::json::parse(in.readAll().toStdString());
}

QHash<QString, QString> ReadTerms(const QString& contentFolder, const QString& code) {
    QHash<QString, QString> terms;
    const nlohmann::json file = ReadJson(contentFolder + QStringLiteral("/terms/") + code + ".json");
    for (const auto& [key, text] : file.items()) {
        if (text.is_string()) {
            terms.insert(QString::fromStdString(key), QString::fromStdString(text.get<std::string>()));
        }
    }
    return terms;
}

/// Every id the catalogue gives its stories, episodes, actors, items and the rest.
QSet<QString> ReadIds(const QString& contentFolder) {
    static const char* const idFields[] = {"Id", "StoryId", "EpisodeId", "ActorId"};
    QSet<QString> ids;
    const nlohmann::json catalogue = ReadJson(contentFolder + QStringLiteral("/MetaConfig.json"));
    for (const auto& [list, entries] : catalogue.items()) {
        if (!entries.is_array()) {
            continue;
        }
        for (const auto& entry : entries) {
            for (const char* field : idFields) {
                // The order of the tests matters: the entry must be an object before it is
                // searched, and the field must exist, since reading a missing key from a const
                // json object is undefined.
                if (entry.is_object() && entry.contains(field) && entry[field].is_string()) {
                    ids.insert(QString::fromStdString(entry[field].get<std::string>()));
                }
            }
        }
    }
    return ids;
}

} // namespace

RawTextWatch::RawTextWatch(QHash<QString, QString> english, QHash<QString, QString> shown, QSet<QString> ids)
    : _ids(std::move(ids)) {
    // A term that the language shown leaves out reads the same in it as in English, as names mostly do.
    for (auto term = english.cbegin(); term != english.cend(); ++term) {
        // Without this, "Melanie", which Spanish leaves out, would be reported although it is the
        // right name to show. `shown` is the constructor's own copy, so the caller's terms stay as
        // they were.
        if (!shown.contains(term.key())) {
            shown.insert(term.key(), term.value());
        }
    }
    for (auto term = shown.cbegin(); term != shown.cend(); ++term) {
        _shownTexts.insert(term.value());
        if (auto pattern = PatternOf(term.value())) {
            _shownPatterns.push_back(std::move(*pattern));
        }
    }
    for (auto term = english.cbegin(); term != english.cend(); ++term) {
        _keys.insert(term.key());
        // Needs _shownTexts complete, which is why this loop comes after the one that fills it. A
        // text that reads the same in both languages, such as "No", must not count as English.
        if (_shownTexts.contains(term.value())) {
            continue;
        }
        _englishOnly.insert(term.value());
        if (auto pattern = PatternOf(term.value())) {
            _englishPatterns.push_back(std::move(*pattern));
        }
    }
    // Adds the keys that only the language shown has.
    for (auto term = shown.cbegin(); term != shown.cend(); ++term) {
        _keys.insert(term.key());
    }
}

RawTextWatch RawTextWatch::Load(const QString& contentFolder, const QString& languageCode) {
    auto english = ReadTerms(contentFolder, QStringLiteral("en"));
    // With English shown, both tables are equal, so every English text counts as shown and none is
    // ever reported as English.
    auto shown = languageCode == QLatin1String("en") ? english : ReadTerms(contentFolder, languageCode);
    return RawTextWatch(std::move(english), std::move(shown), ReadIds(contentFolder));
}

std::optional<QString> RawTextWatch::Check(const QString& text) const {
    const QString trimmed = text.trimmed();
    // Must come before the key and id tests: "Melanie" is an id as well as a name, and would
    // otherwise be reported.
    if (trimmed.isEmpty() || IsShownText(trimmed)) {
        return std::nullopt;
    }
    // The shape catches keys that no term file lists, such as "Products/tickets_large". It also
    // catches any text built like one, say "Yes/No", unless that is a shown text.
    if (_keys.contains(trimmed) || termShape.match(trimmed).hasMatch()) {
        return QStringLiteral("a term key");
    }
    if (_ids.contains(trimmed)) {
        return QStringLiteral("a catalogue id");
    }
    // The set holds captions as written, so a filled-in one is found by pattern only: "Next
    // episode for 1" isn't in the set but matches the pattern of "Next episode for {0}".
    if (_englishOnly.contains(trimmed) ||
        std::any_of(_englishPatterns.begin(), _englishPatterns.end(),
                    [&trimmed](const QRegularExpression& pattern) { return pattern.match(trimmed).hasMatch(); })) {
        return QStringLiteral("English");
    }
    // Anything unrecognised passes, such as numbers and lines of the story, which are in no term
    // table.
    return std::nullopt;
}

bool RawTextWatch::IsShownText(const QString& text) const {
    // A name that is also its id ("Melanie") is what the term says; a caption of the language shown stands.
    return _shownTexts.contains(text) ||
           std::any_of(_shownPatterns.begin(), _shownPatterns.end(),
                       [&text](const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); });
}

} // namespace e2e
