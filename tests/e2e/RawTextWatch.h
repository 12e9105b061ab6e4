#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace e2e {

/// Tells a text that no player should see: a term key, a catalogue or actor id where a name belongs, or an English
/// caption on a screen in another language.
class RawTextWatch {
public:
    /// The terms by key of English and of the language shown, and the catalogue's ids.
    RawTextWatch(QHash<QString, QString> english, QHash<QString, QString> shown, QSet<QString> ids);

    /// Reads the terms and the catalogue of a content folder; throws std::runtime_error when they can't be read.
    static RawTextWatch Load(const QString& contentFolder, const QString& languageCode);

    /// Why the text must not show, or nothing when it may.
    std::optional<QString> Check(const QString& text) const;

private:
    bool IsShownText(const QString& text) const;

    QSet<QString> _keys;
    QSet<QString> _shownTexts;
    std::vector<QRegularExpression> _shownPatterns;
    QSet<QString> _englishOnly;
    std::vector<QRegularExpression> _englishPatterns;
    QSet<QString> _ids;
};

} // namespace e2e
