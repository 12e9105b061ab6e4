#include "menus/main_menu/MenuUIBar.h"

namespace menus {

void MenuUIBar::OnCreated() {
    _settingsButton->OnClick(this, [this] { OnSettingsButtonClicked(); });
    _storiesButton->OnClick(this, [this] { OnStoriesButtonClicked(); });
    _shopButton->OnClick(this, [this] { OnShopButtonClicked(); });
}

void MenuUIBar::Raise(const std::vector<Handler>& handlers) {
    // A copy, so a handler that adds another does not disturb this round: `handlers` can change while they run.
    const std::vector<Handler> current = handlers; // NOLINT(performance-unnecessary-copy-initialization)
    for (const Handler& handler : current) {
        handler();
    }
}

} // namespace menus
