/*
 * Shows plain text or a translated term; both end in Show, which signals only real changes. Once
 * complete, the widget runs Translate on each languageChanged of its scene.
 */
#include "platform/scene/TextWidget.h"

#include "platform/scene/Scene.h"

namespace scene {

TextWidget::TextWidget(QQuickItem* parent) : Widget(parent) {}

void TextWidget::SetText(const QString& text) {
    // Plain text drops the term, or the next language change would overwrite it.
    if (!_term.isEmpty()) {
        _term.clear();
        Q_EMIT termChanged();
    }
    Show(text);
}

void TextWidget::SetTerm(const QString& term, const QStringList& arguments) {
    // Stored even when the term stays the same, so new values still reach the text.
    _arguments = arguments;
    if (_term != term) {
        _term = term;
        Q_EMIT termChanged();
    }
    Translate();
}

void TextWidget::componentComplete() {
    Widget::componentComplete();
    if (Scene* scene = OwnerScene(); scene != nullptr && !_languageWatch) {
        _languageWatch = connect(scene, &Scene::languageChanged, this, &TextWidget::Translate);
    }
    Translate();
}

void TextWidget::Translate() {
    if (_term.isEmpty()) {
        return;
    }
    Scene* scene = OwnerScene();
    Show(scene != nullptr ? scene->Translate(_term, _arguments) : _term);
}

void TextWidget::Show(const QString& text) {
    if (_text == text) {
        return;
    }
    _text = text;
    Q_EMIT textChanged();
}

} // namespace scene
