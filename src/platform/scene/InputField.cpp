/*
 * Holds the typed text within its limit and reports changes in two ways. Both code and typing pass
 * through SetText, which raises textChanged when the kept text differs; edited and submitted come
 * only from the calls the theme makes, and only while the field is interactable.
 */
#include "platform/scene/InputField.h"

#include "platform/scene/Scene.h"

namespace scene {

void InputField::SetText(const QString& text) {
    const QString kept = _characterLimit > 0 ? text.left(_characterLimit) : text;
    if (kept != _text) {
        _text = kept;
        Q_EMIT textChanged();
    }
}

void InputField::SetPlaceholderTerm(const QString& term) {
    _placeholderTerm = term;
    Q_EMIT placeholderChanged();
}

QString InputField::Placeholder() const {
    if (_placeholderTerm.isEmpty()) {
        return {};
    }
    // Translated on every read and not stored; without a scene the term itself is shown.
    const Scene* scene = OwnerScene();
    return scene != nullptr ? scene->Translate(_placeholderTerm) : _placeholderTerm;
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    Q_EMIT characterLimitChanged();
    // Cuts the present text to the new limit: a limit of 3 turns "abcdef" into "abc", raising
    // textChanged but not edited.
    SetText(_text);
}

void InputField::OnEdited(QObject* listener, std::function<void(const QString&)> handler) {
    connect(this, &InputField::edited, listener, std::move(handler));
}

void InputField::OnSubmitted(QObject* listener, std::function<void(const QString&)> handler) {
    connect(this, &InputField::submitted, listener, std::move(handler));
}

void InputField::edit(const QString& text) {
    if (!IsInteractable()) {
        return;
    }
    SetText(text);
    // Sends the kept text, not the argument, and does so even when the limit left the text
    // unchanged.
    Q_EMIT edited(_text);
}

void InputField::submit() {
    if (IsInteractable()) {
        Q_EMIT submitted(_text);
    }
}

void InputField::componentComplete() {
    Widget::componentComplete();
    if (Scene* scene = OwnerScene()) {
        // A new language changes no field here, so this signal is what makes bindings read the
        // placeholder again.
        connect(scene, &Scene::languageChanged, this, &InputField::placeholderChanged);
    }
}

} // namespace scene
