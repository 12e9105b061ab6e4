/*
 * Stops the stage's moving figures and later restarts just those it stopped; it also passes taps
 * to the handler, if one is set. Holding walks the background and character layers and records
 * each figure it stops in one of two lists, which releasing empties.
 */
#include "story/stage/StoryStageView.h"

#include "platform/skeleton/quick/SkeletonItem.h"
#include "story/actors/SpineSkeleton.h"

namespace story {
namespace {

/// Calls `visit` on the item and on every item below it.
template <typename Visit> void VisitItems(QQuickItem& item, const Visit& visit) {
    visit(item);
    for (QQuickItem* child : item.childItems()) {
        VisitItems(*child, visit);
    }
}

} // namespace

void StoryStageView::HoldFigures(bool held) {
    if (held == _held) {
        return;
    }
    _held = held;
    if (!held) {
        // The list is emptied before any figure restarts, and a figure destroyed while held reads
        // as null through its QPointer.
        for (const auto& item : std::exchange(_heldItems, {})) {
            if (item != nullptr) {
                item->SetPlaying(true);
            }
        }
        for (const auto& figure : std::exchange(_heldSkeletons, {})) {
            if (figure != nullptr) {
                figure->SetEnabled(true);
            }
        }
        return;
    }
    for (QQuickItem* layer : {_backgrounds, _characters}) {
        VisitItems(*layer, [this](QQuickItem& item) {
            if (auto* figure = qobject_cast<skeleton::SkeletonItem*>(&item); figure != nullptr && figure->Playing()) {
                figure->SetPlaying(false);
                _heldItems.emplace_back(figure);
            }
            // SpineSkeleton is sought among the item's QObject children, since the walk itself
            // follows visual child items only.
            for (QObject* child : item.children()) {
                if (auto* figure = qobject_cast<SpineSkeleton*>(child); figure != nullptr && figure->IsSelfEnabled()) {
                    figure->SetEnabled(false);
                    _heldSkeletons.emplace_back(figure);
                }
            }
        });
    }
}

void StoryStageView::tap() {
    if (_onTap) {
        _onTap();
    }
}

} // namespace story
