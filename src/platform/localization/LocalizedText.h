#pragma once

#include "platform/localization/LocalizationManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace localization {

/// The text of a label that shows a term: it follows every change of language at once. A label widget keeps one
/// and shows Text() whenever TextChanged is raised.
class LocalizedText : public QObject {
    Q_OBJECT

public:
    /// The manager lives for the whole run.
    explicit LocalizedText(const LocalizationManager& manager, QObject* parent = nullptr);

    const QString& Term() const { return _term; }
    void SetTerm(const QString& term);
    /// Values for the term's "{0}", "{1}", ...
    void SetArguments(const QStringList& arguments);
    /// Both at once, with one change.
    void Set(const QString& term, const QStringList& arguments);

    const QString& Text() const { return _text; }

Q_SIGNALS:
    void TextChanged(const QString& text);

private:
    void Refresh();

    const LocalizationManager& _manager;
    QString _term;
    QStringList _arguments;
    QString _text;
};

} // namespace localization
