#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace story {

/// The component of the stage template: its layers, back to front, and the tap that moves the story on.
class StoryStageView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* backgrounds MEMBER _backgrounds REQUIRED)
    Q_PROPERTY(QQuickItem* characters MEMBER _characters REQUIRED)
    /// Printers, answer panels and windows.
    Q_PROPERTY(QQuickItem* ui MEMBER _ui REQUIRED)

public:
    explicit StoryStageView(QObject* parent = nullptr) : scene::Component(parent) {}

    QQuickItem& Backgrounds() const { return *_backgrounds; }
    QQuickItem& Characters() const { return *_characters; }
    QQuickItem& UI() const { return *_ui; }

    void OnTap(std::function<void()> handler) { _onTap = std::move(handler); }
    /// The template calls it for a tap anywhere on the stage that no button took.
    Q_INVOKABLE void tap();

private:
    QQuickItem* _backgrounds = nullptr;
    QQuickItem* _characters = nullptr;
    QQuickItem* _ui = nullptr;
    std::function<void()> _onTap;
};

} // namespace story
