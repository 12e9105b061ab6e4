/*
 * Holds the parts of an episode card and the episode it stands for. Setup fills in the content,
 * and ChangeView then picks the playable or the locked look and connects the click. The progress
 * line and the new panel are touched by neither; whoever holds the card reaches them through the
 * accessors.
 */
#pragma once

#include "menus/main_menu/ProgressFill.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/Picture.h"

#include <QPointer>
#include <QUrl>
#include <functional>
#include <string>

namespace menus {

/// An episode card of the main menu: preview, number, name, duration, progress, and a play button that starts
/// the episode while it is available and shows a lock while it is not.
class NovelEpisodeView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Picture* episodePreview MEMBER _episodePreview REQUIRED)
    Q_PROPERTY(scene::Label* episodeNumber MEMBER _episodeNumber REQUIRED)
    Q_PROPERTY(scene::Label* episodeName MEMBER _episodeName REQUIRED)
    Q_PROPERTY(scene::Label* duration MEMBER _duration REQUIRED)
    Q_PROPERTY(scene::Button* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(scene::Picture* playButtonImage MEMBER _playButtonImage REQUIRED)
    Q_PROPERTY(QUrl playButtonIcon MEMBER _playButtonIcon REQUIRED)
    Q_PROPERTY(QUrl lockIcon MEMBER _lockIcon REQUIRED)
    Q_PROPERTY(QQuickItem* backlight MEMBER _backlight REQUIRED)
    Q_PROPERTY(QQuickItem* mask MEMBER _mask REQUIRED)
    Q_PROPERTY(QQuickItem* leftRoundedSprite MEMBER _leftRoundedSprite REQUIRED)
    Q_PROPERTY(QQuickItem* rightRoundedSprite MEMBER _rightRoundedSprite REQUIRED)
    Q_PROPERTY(menus::ProgressFill* progressLine MEMBER _progressLine REQUIRED)
    Q_PROPERTY(QQuickItem* newPanel MEMBER _newPanel REQUIRED)

public:
    using Clicked = std::function<void(const std::string& episodeId)>;
    using Component::Component;

    // The name is a term that the label resolves, while number and duration are shown as given. A
    // card can be set up again: the new id and callback replace the old ones, and taps stay
    // disconnected until the next ChangeView.
    void Setup(const QUrl& preview, const QString& number, const QString& nameTerm, const QString& duration,
               std::string episodeId, Clicked onClicked);
    // The two sides are independent: (true, false) shows the left sprite and hides the right one.
    void EnableSideSprites(bool leftOn, bool rightOn);
    /// Available: a tap reports the episode; not available: the lock shows and a tap does nothing.
    void ChangeView(bool available);

    ProgressFill* ProgressLine() const { return _progressLine; }
    QQuickItem* NewPanel() const { return _newPanel; }
    QQuickItem* LeftRoundedSprite() const { return _leftRoundedSprite; }
    QQuickItem* RightRoundedSprite() const { return _rightRoundedSprite; }
    QQuickItem* MaskItem() const { return _mask; }
    scene::Button* PlayButton() const { return _playButton; }
    const std::string& EpisodeId() const { return _episodeId; }

private:
    scene::Picture* _episodePreview = nullptr;
    scene::Label* _episodeNumber = nullptr;
    scene::Label* _episodeName = nullptr;
    scene::Label* _duration = nullptr;
    scene::Button* _playButton = nullptr;
    scene::Picture* _playButtonImage = nullptr;
    // ChangeView puts one of these two on the play button's image, depending on availability.
    QUrl _playButtonIcon;
    QUrl _lockIcon;
    // A QPointer turns null by itself when its item is destroyed, so the accessors for these items
    // can return null.
    QPointer<QQuickItem> _backlight;
    QPointer<QQuickItem> _mask;
    QPointer<QQuickItem> _leftRoundedSprite;
    QPointer<QQuickItem> _rightRoundedSprite;
    ProgressFill* _progressLine = nullptr;
    QPointer<QQuickItem> _newPanel;

    // Both are read at the moment of the tap, not copied into the click handler.
    std::string _episodeId;
    Clicked _onClicked;
};

} // namespace menus
