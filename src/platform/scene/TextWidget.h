#pragma once

#include "platform/scene/Widget.h"

#include <QMetaObject>

namespace scene {

/// A widget that shows one line of plain text, either given as it is or as a localisation term.
///
/// A term is shown through the scene's translation and shown anew when the language changes. Text is always
/// plain: the theme draws it without markup, so a player's name shows as typed.
class TextWidget : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString term READ Term WRITE SetTemplateTerm NOTIFY termChanged)

public:
    explicit TextWidget(QQuickItem* parent = nullptr);

    QString Text() const { return _text; }
    void SetText(const QString& text);
    QString Term() const { return _term; }
    /// Shows the term's text, with `arguments` in its placeholders {0}, {1}, ...
    void SetTerm(const QString& term, const QStringList& arguments = {});

Q_SIGNALS:
    void textChanged();
    void termChanged();

protected:
    void componentComplete() override;

private:
    void SetTemplateTerm(const QString& term) { SetTerm(term); }
    void Translate();
    void Show(const QString& text);

    QString _text;
    QString _term;
    QStringList _arguments;
    QMetaObject::Connection _languageWatch;
};

} // namespace scene
