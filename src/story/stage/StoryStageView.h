#pragma once

#include "platform/scene/Component.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace skeleton {
class SkeletonItem;
}

namespace story {

class SpineSkeleton;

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

    /// Holds the backgrounds' and characters' own animation still while a window covers the stage, so that their
    /// breathing draws no frames behind it, and lets it go on again; a figure that was already still stays so.
    void HoldFigures(bool held);
    bool FiguresHeld() const { return _held; }

    void OnTap(std::function<void()> handler) { _onTap = std::move(handler); }
    /// The template calls it for a tap anywhere on the stage that no button took.
    Q_INVOKABLE void tap();

private:
    QQuickItem* _backgrounds = nullptr;
    QQuickItem* _characters = nullptr;
    QQuickItem* _ui = nullptr;
    std::function<void()> _onTap;
    bool _held = false;
    std::vector<QPointer<skeleton::SkeletonItem>> _heldItems;
    std::vector<QPointer<SpineSkeleton>> _heldSkeletons;
};

} // namespace story
