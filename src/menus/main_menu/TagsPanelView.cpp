/*
 * Rebuilds the row of pills for a story and fits them to their texts in a second step. Init()
 * clears the old pills, creates the new ones through Create(), which also records them in
 * _tagsList, and then waits a frame before measuring. That list is what the next Init() uses to
 * find the pills it must remove.
 */
#include "menus/main_menu/TagsPanelView.h"

#include "base/Awaitables.h"
#include "menus/SceneObjects.h"
#include "menus/main_menu/AgeTagView.h"
#include "menus/main_menu/SetTagPanelWidth.h"
#include "menus/main_menu/TagView.h"
#include "menus/main_menu/TimeTagView.h"
#include "platform/scene/Scene.h"

namespace menus {

// The arguments are taken by value because the coroutine goes on after the wait, when the caller's
// own objects may be gone.
base::Task<> TagsPanelView::Init(std::vector<std::string> genres, protomodel::story::StoryConfig story,
                                 base::CancellationToken token) {
    for (const QPointer<QQuickItem>& tag : _tagsList) {
        // A pill that was destroyed elsewhere reads as null and is skipped.
        if (tag) {
            tag->setVisible(false);
            OwnerScene()->Destroy(tag);
        }
    }
    _tagsList.clear();

    for (const std::string& genre : genres) {
        QQuickItem* pill = Create(*_genreTagTemplate);
        if (auto* view = FindComponent<TagView>(pill)) {
            view->SetTerm(ToQString(genre));
        }
    }
    if (auto* view = FindComponent<TimeTagView>(Create(*_timeTagTemplate))) {
        view->ElapsedTime()->SetText(ToQString(story.timeToPass));
    }
    if (auto* view = FindComponent<AgeTagView>(Create(*_ageTagTemplate))) {
        view->Age()->SetText(ToQString(story.age));
    }

    // A cancelled wait ends the task quietly: another story took the row meanwhile.
    co_await base::NextFrame(token);
    // Reads the list as it stands after the wait. Two genres make four entries here: both genres,
    // the time and the age. Pills without a fitter keep their size.
    for (const QPointer<QQuickItem>& tag : _tagsList) {
        if (auto* fitter = FindComponent<SetTagPanelWidth>(tag)) {
            fitter->ChangeWidth();
        }
    }
}

QQuickItem* TagsPanelView::Create(QQmlComponent& tagTemplate) {
    QQuickItem* pill = OwnerScene()->Instantiate(tagTemplate, _tagsPanel);
    _tagsList.emplace_back(pill);
    return pill;
}

} // namespace menus
