#pragma once

#include "platform/scene/Widget.h"

#include <QMetaObject>
#include <functional>

namespace scene {

/// A line of text that the player types, such as a name; what is typed is plain text and never markup.
class InputField : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString placeholderTerm READ PlaceholderTerm WRITE SetPlaceholderTerm NOTIFY placeholderChanged)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit NOTIFY characterLimitChanged)

public:
    explicit InputField(QQuickItem* parent = nullptr) : Widget(parent) {}

    QString Text() const { return _text; }
    /// Cut to the character limit.
    void SetText(const QString& text);
    QString PlaceholderTerm() const { return _placeholderTerm; }
    void SetPlaceholderTerm(const QString& term);
    QString Placeholder() const;
    /// 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    /// Runs `handler` with the text after every edit of the player's, for as long as `listener` lives.
    void OnEdited(QObject* listener, std::function<void(const QString&)> handler);
    /// Runs `handler` with the text when the player confirms it.
    void OnSubmitted(QObject* listener, std::function<void(const QString&)> handler);

    /// What the theme calls as the player types and confirms.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void textChanged();
    void placeholderChanged();
    void characterLimitChanged();
    void edited(const QString& text);
    void submitted(const QString& text);

protected:
    void componentComplete() override;

private:
    QString _text;
    QString _placeholderTerm;
    int _characterLimit = 0;
};

} // namespace scene
