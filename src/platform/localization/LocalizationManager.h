#pragma once

#include "platform/localization/Language.h"
#include "platform/localization/TermCatalog.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace localization {

/// The game's interface language and the translation of terms into it. The choice is remembered in the data
/// folder for later runs; until a choice is made the device's language is taken when the terms have it, else
/// English. A term that the current language lacks falls back to English.
class LocalizationManager : public QObject {
    Q_OBJECT

public:
    /// Reads the terms folder "terms" of the content folder (throws TermsError) and the remembered choice.
    static std::unique_ptr<LocalizationManager> Load(const QString& contentDir, const QString& dataDir);

    /// deviceCode: the device's language, such as "es" or "es_MX" (the part before '_' counts).
    LocalizationManager(TermCatalog catalog, QString dataDir, const QString& deviceCode);

    /// Every language of the terms, disabled ones included, in the order the terms list them.
    const std::vector<Language>& Languages() const { return _catalog.Languages(); }
    std::vector<Language> EnabledLanguages() const;
    const Language& CurrentLanguage() const { return *_current; }
    /// The code of the language of that name, or none.
    std::optional<QString> CodeOf(const QString& name) const;

    /// Makes an enabled language current and remembers it; every listener hears of it, even when it was current
    /// already. An unknown or disabled code changes nothing and answers false.
    bool SetLanguage(const QString& code);

    /// The term's text in the current language, else in English, else none.
    std::optional<QString> Translate(const QString& term) const;
    /// What a label shows for a term: its translation, formatted when there are arguments, or the term itself when
    /// no language has it.
    QString Text(const QString& term, const QStringList& arguments = {}) const;

Q_SIGNALS:
    void LanguageChanged(const QString& code);

private:
    /// Makes the language the one that numbers are written in too.
    void FollowWithNumbers() const;
    void Remember(const QString& code) const;
    std::optional<QString> Remembered() const;

    TermCatalog _catalog;
    QString _dataDir;
    const Language* _current = nullptr;
    mutable QSet<QString> _reportedMissing; // each missing term is logged once
};

} // namespace localization
