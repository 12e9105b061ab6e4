/*
 * Fills an episode card and switches it between playable and locked. Setup stores the episode and
 * its callback but connects no click, so ChangeView has to follow it before the card answers taps.
 */
#include "menus/main_menu/NovelEpisodeView.h"

namespace menus {

void NovelEpisodeView::Setup(const QUrl& preview, const QString& number, const QString& nameTerm,
                             const QString& duration, std::string episodeId, Clicked onClicked) {
    _playButton->RemoveClickHandlers();
    _episodePreview->SetSource(preview);
    _episodeNumber->SetText(number);
    _episodeName->SetTerm(nameTerm);
    _duration->SetText(duration);
    _onClicked = std::move(onClicked);
    _episodeId = std::move(episodeId);
}

void NovelEpisodeView::EnableSideSprites(bool leftOn, bool rightOn) {
    _leftRoundedSprite->setVisible(leftOn);
    _rightRoundedSprite->setVisible(rightOn);
}

void NovelEpisodeView::ChangeView(bool available) {
    // Clearing first keeps repeated calls from stacking handlers, so one tap reports the episode
    // once.
    _playButton->RemoveClickHandlers();
    if (available) {
        _playButton->OnClick(this, [this] {
            // Without a callback from Setup the tap is ignored.
            if (_onClicked) {
                _onClicked(_episodeId);
            }
        });
    }
    _playButton->SetInteractable(available);
    _playButtonImage->SetSource(available ? _playButtonIcon : _lockIcon);
    _backlight->setVisible(available);
    _mask->setVisible(!available);
}

} // namespace menus
