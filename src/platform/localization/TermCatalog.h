#pragma once

#include "platform/localization/Language.h"

#include <QHash>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace localization {

/// Terms data that can't be used, naming the file at fault.
class TermsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every term in every language, as the terms folder of the content holds them: "languages.json" lists the
/// languages, {"languages": [{"code": "en", "name": "English"}, {"code": "xx", "name": "...", "enabled": false}]},
/// and "<code>.json" maps each term to its text in that language, {"UI/Yes": "Yes", ...}. English ("en") must be
/// among them: it is the language every other one falls back to.
class TermCatalog {
public:
    static constexpr const char* kFallbackCode = "en";

    /// Reads the terms folder; throws TermsError.
    static TermCatalog Load(const QString& termsDir);

    TermCatalog(std::vector<Language> languages, QHash<QString, QHash<QString, QString>> textsByCode);

    const std::vector<Language>& Languages() const { return _languages; }
    const Language* FindLanguage(const QString& code) const;

    /// The text of a term in a language, or none when that language has no (or an empty) text for it.
    std::optional<QString> Text(const QString& code, const QString& term) const;

private:
    std::vector<Language> _languages;
    QHash<QString, QHash<QString, QString>> _textsByCode;
};

} // namespace localization
