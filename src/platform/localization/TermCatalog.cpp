/*
 * Reads the terms folder into memory and answers lookups in it. Loading goes from the list of
 * languages to one text file for each of them, and the first unusable file ends it with an error
 * that names that file. A catalog can also be built from ready data, and both ways insist on
 * enabled English. Lookups do not throw: they answer null or no value, which leaves the fallback
 * to the caller.
 */
#include "platform/localization/TermCatalog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

namespace localization {

namespace {

[[noreturn]] void Fail(const QString& file, const QString& reason) {
    throw TermsError(QStringLiteral("terms file %1: %2").arg(file, reason).toStdString());
}

QJsonObject ReadObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(path, QStringLiteral("cannot be read"));
    }
    QJsonParseError error;
    const QByteArray bytes = file.readAll();
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The line is what an author looks for; the reader only tells the offset.
        const auto line = bytes.left(error.offset).count('\n') + 1;
        Fail(path, QStringLiteral("not JSON: line %1: %2").arg(line).arg(error.errorString()));
    }
    if (!document.isObject()) {
        Fail(path, QStringLiteral("not a JSON object"));
    }
    return document.object();
}

std::vector<Language> ReadLanguages(const QString& path) {
    // A missing key gives an undefined value, which is no array either, so both cases fail below.
    const auto list = ReadObject(path).value(QStringLiteral("languages"));
    if (!list.isArray()) {
        Fail(path, QStringLiteral("no list \"languages\""));
    }
    std::vector<Language> languages;
    for (const auto& item : list.toArray()) {
        // An item that is not an object reads as an empty one, so its empty code fails the check
        // below.
        const auto object = item.toObject();
        Language language{object.value(QStringLiteral("code")).toString(),
                          object.value(QStringLiteral("name")).toString(),
                          object.value(QStringLiteral("enabled")).toBool(true)};
        // "en" and "pt-BR" pass, "EN" and "es_MX" do not. The code also names the language's text
        // file, so it has to match that file's name.
        static const QRegularExpression kCode(QStringLiteral("^[a-z]{2,3}(-[A-Za-z0-9]{2,8})?$"));
        if (!kCode.match(language.code).hasMatch() || language.name.isEmpty()) {
            Fail(path, QStringLiteral("every language needs a code such as \"en\" and a name"));
        }
        languages.push_back(std::move(language));
    }
    return languages;
}

// A disabled English does not count.
bool HasEnglish(const std::vector<Language>& languages) {
    return std::any_of(languages.begin(), languages.end(), [](const Language& language) {
        return language.code == QLatin1String(TermCatalog::kFallbackCode) && language.enabled;
    });
}

constexpr const char* NoEnglish = "the terms have no enabled English (\"en\"), which every language falls back to";

void RequireEnglish(const std::vector<Language>& languages) {
    if (!HasEnglish(languages)) {
        throw TermsError(NoEnglish);
    }
}

// One value that is not a string rejects the whole file. An empty string is accepted here and
// later counts as no text.
QHash<QString, QString> ReadTexts(const QString& path) {
    QHash<QString, QString> texts;
    const auto object = ReadObject(path);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString()) {
            Fail(path, QStringLiteral("the text of \"%1\" is not a string").arg(it.key()));
        }
        texts.insert(it.key(), it.value().toString());
    }
    return texts;
}

} // namespace

TermCatalog TermCatalog::Load(const QString& termsDir) {
    const QDir dir(termsDir);
    const QString languagesFile = dir.filePath(QStringLiteral("languages.json"));
    auto languages = ReadLanguages(languagesFile);
    if (!HasEnglish(languages)) {
        Fail(languagesFile, QLatin1String(NoEnglish));
    }
    QHash<QString, QHash<QString, QString>> textsByCode;
    // Disabled languages are read too, so their files must exist and be well formed.
    for (const auto& language : languages) {
        textsByCode.insert(language.code, ReadTexts(dir.filePath(language.code + QStringLiteral(".json"))));
    }
    return TermCatalog(std::move(languages), std::move(textsByCode));
}

TermCatalog::TermCatalog(std::vector<Language> languages, QHash<QString, QHash<QString, QString>> textsByCode)
    : _languages(std::move(languages)), _textsByCode(std::move(textsByCode)) {
    // Checks the member, since the parameter has been moved from by now.
    RequireEnglish(_languages);
}

// The pointer leads into this catalog's own list and must not outlive it. If a code is listed
// twice, the first entry is found.
const Language* TermCatalog::FindLanguage(const QString& code) const {
    for (const auto& language : _languages) {
        if (language.code == code) {
            return &language;
        }
    }
    return nullptr;
}

std::optional<QString> TermCatalog::Text(const QString& code, const QString& term) const {
    const auto texts = _textsByCode.constFind(code);
    if (texts == _textsByCode.constEnd()) {
        return std::nullopt;
    }
    const auto text = texts->constFind(term);
    if (text == texts->constEnd() || text->isEmpty()) {
        return std::nullopt;
    }
    return *text;
}

} // namespace localization
