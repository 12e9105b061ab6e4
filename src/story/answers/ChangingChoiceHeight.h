#pragma once

#include "platform/scene/Component.h"

namespace story {

/// Fits the background of one answer button to the height of its text.
class ChangingChoiceHeight : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* background MEMBER _background REQUIRED)
    Q_PROPERTY(QQuickItem* text MEMBER _text REQUIRED)

public:
    static constexpr double Offset = 60;

    explicit ChangingChoiceHeight(QObject* parent = nullptr) : scene::Component(parent) {}

    void ChangeHeight();

protected:
    void OnEnabled() override;

private:
    QQuickItem* _background = nullptr;
    QQuickItem* _text = nullptr;
    QMetaObject::Connection _textWatch;
};

} // namespace story
