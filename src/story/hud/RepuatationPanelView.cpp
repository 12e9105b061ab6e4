/*
 * Lists the profile's reputation entries for the story chosen in the dropdown, one instantiated
 * row per entry. The click and choice handlers are connected only once the server has a profile,
 * because ShowData reads it without a check. Opening the panel builds the rows, closing it drops
 * them, and a new choice drops and rebuilds them.
 */
#include "story/hud/RepuatationPanelView.h"

#include "base/Awaitables.h"
#include "core/session/IGameSessionService.h"
#include "platform/scene/Scene.h"
#include "rules/server/IServer.h"
#include "story/hud/CharacterReputationView.h"

#include <array>
#include <stdexcept>

namespace story {

namespace {
// Indexed by the dropdown's option, so the order must match that of the option terms and stories.
constexpr std::array<std::string_view, 3> Filters = {"School_KQ", "Movie_KQ", "MusicKQ"};
}

std::string_view RepuatationPanelView::FilterOf(int dropdownValue) {
    if (dropdownValue < 0 || dropdownValue >= static_cast<int>(Filters.size())) {
        return {};
    }
    return Filters[static_cast<std::size_t>(dropdownValue)];
}

void RepuatationPanelView::OnCreated() {
    QStringList options;
    for (const QString& term : _optionTerms) {
        options.push_back(OwnerScene() != nullptr ? OwnerScene()->Translate(term) : term);
    }
    _dropdown->SetOptions(options);
}

void RepuatationPanelView::OnStarted() {
    // A story without an option gives -1, and the dropdown then keeps its index.
    const int played = _optionStories.indexOf(QString::fromStdString(_session->ActiveStoryId()));
    if (played >= 0) {
        _dropdown->SetIndex(played);
    }
    base::Forget(ListenOnceProfileIsThere());
}

base::Task<> RepuatationPanelView::ListenOnceProfileIsThere() {
    co_await base::WaitUntil([this] { return _server->Profile() != nullptr; });
    _openButton->OnClick(this, [this] { ShowPanel(); });
    _dropdown->OnChosen(this, [this](int) { DropdownValueChanged(*_dropdown); });
}

void RepuatationPanelView::ShowPanel() {
    if (!_panel->isVisible()) {
        _panel->setVisible(true);
        ShowData();
        return;
    }
    _panel->setVisible(false);
    ClearRows();
}

void RepuatationPanelView::ShowData() {
    const std::string_view filter = FilterOf(_dropdown->Index());
    // An empty filter has to stop here: find would match it at position 0 of every key and list
    // all entries.
    if (filter.empty()) {
        return;
    }
    for (const auto& [key, value] : _server->Profile()->reputation) {
        if (key.find(filter) == std::string::npos) {
            continue;
        }
        QQuickItem* row = OwnerScene()->Instantiate(*_reputationView, _contentPanel);
        auto* view = scene::FindComponent<CharacterReputationView>(row);
        if (view == nullptr) {
            // The row is not in _values yet, so ClearRows could not remove it after the throw.
            OwnerScene()->Destroy(row);
            throw std::runtime_error("the reputation row template has no CharacterReputationView");
        }
        view->ShowData(QString::fromStdString(key), QString::number(value));
        _values.emplace_back(row);
    }
}

void RepuatationPanelView::DropdownValueChanged(const scene::Dropdown&) {
    // ShowData only appends, so the old story's rows must go first.
    ClearRows();
    ShowData();
}

void RepuatationPanelView::ClearRows() {
    for (const auto& row : _values) {
        // A QPointer turns null when its item has been deleted elsewhere, and such a row needs no
        // more work.
        if (row) {
            // Out of the list at once; the object itself goes at the end of the frame.
            row->setVisible(false);
            OwnerScene()->Destroy(row.data());
        }
    }
    _values.clear();
}

} // namespace story
