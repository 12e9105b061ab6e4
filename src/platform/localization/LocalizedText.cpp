/*
 * Keeps the shown text of one term current: a new term, new arguments and a change of language all
 * end in Refresh, and listeners hear only of a text that really differs.
 */
#include "platform/localization/LocalizedText.h"

namespace localization {

LocalizedText::LocalizedText(const LocalizationManager& manager, QObject* parent) : QObject(parent), _manager(manager) {
    connect(&manager, &LocalizationManager::LanguageChanged, this, &LocalizedText::Refresh);
}

void LocalizedText::SetTerm(const QString& term) {
    Set(term, _arguments);
}

void LocalizedText::SetArguments(const QStringList& arguments) {
    Set(_term, arguments);
}

void LocalizedText::Set(const QString& term, const QStringList& arguments) {
    _term = term;
    _arguments = arguments;
    Refresh();
}

void LocalizedText::Refresh() {
    // An empty term gives an empty text and never reaches the manager.
    QString text = _term.isEmpty() ? QString() : _manager.Text(_term, _arguments);
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    Q_EMIT TextChanged(_text);
}

} // namespace localization
