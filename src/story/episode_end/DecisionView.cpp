/*
 * Fills a row with its text and, when there is one, its picture.
 */
#include "story/episode_end/DecisionView.h"

namespace story {

void DecisionView::Init(std::optional<QUrl> icon, const QString& term) {
    _description->SetTerm(term);
    if (icon) {
        _icon->SetSource(*icon);
    }
    // Set in both cases, so a row filled again without an icon hides its earlier picture.
    _icon->SetActive(icon.has_value());
}

} // namespace story
