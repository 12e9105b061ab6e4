/*
 * Fills the main menu for one story and refills it when the carousel moves to another. Init builds
 * the carousel pages once, shows the given story, wires the buttons and sets up the rewards and
 * shop tiles; OnStoryChanged repeats just the part that depends on the story. _tokenSource covers
 * the loads of the story on show and is replaced at a change, while _screenLife covers the page
 * previews, which outlast it. Cards are created first and get their images later through
 * LoadSprite, which records the sprites with the unloader.
 */
#include "menus/main_menu/MainMenuView.h"

#include "base/Awaitables.h"
#include "base/Log.h"
#include "core/assets/IAssetProvider.h"
#include "core/assets/IAssetUnloader.h"
#include "menus/ActiveStories.h"
#include "menus/SceneObjects.h"
#include "menus/main_menu/CharacterCastView.h"
#include "menus/main_menu/FreeTicketsForAdView.h"
#include "menus/main_menu/MenuTexts.h"
#include "menus/main_menu/MenuUIBar.h"
#include "menus/main_menu/NovelEpisodeView.h"
#include "menus/main_menu/NovelPreviewImageView.h"
#include "menus/main_menu/TagsPanelView.h"
#include "monetization/shop/IShopController.h"
#include "monetization/shop/IShopItemSlot.h"
#include "monetization/tickets/IDailyRewardsController.h"
#include "monetization/tickets/IDailyRewardsView.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Button.h"
#include "platform/scene/Picture.h"
#include "platform/scene/Scene.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/server/IServer.h"

#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace menus {

namespace {

/// How long the menu waits for the ticket timer before it leaves its panel hidden.
constexpr std::chrono::seconds DailyRewardsWait{10};

/// Sizes the rectangle from the corner where it stands, which stays; nothing for a missing one.
void SetRectTransformSizeWithOffsets(QQuickItem* rect, qreal width, qreal height) {
    if (rect != nullptr) {
        rect->setSize(QSizeF(width, height));
    }
}

// Holds the controller by value, so it stays alive for as long as the polling runs.
base::Task<> WaitUntilEnabled(std::shared_ptr<monetization::IDailyRewardsController> controller,
                              base::CancellationToken token) {
    co_await base::WaitUntil([controller] { return controller->IsEnabled(); }, std::move(token));
}

} // namespace

MainMenuView::~MainMenuView() {
    // The state's exit has already emptied its unloader, which destroyed this screen; disposing it again here
    // could reach the next entry's screen, since this object goes only at the end of the frame.
    _tokenSource.Cancel();
    // The three sources cover separate work: the shown story's images, the carousel previews and
    // the wait for the ticket timer.
    _screenLife.Cancel();
    _dailyRewardsWait.Cancel();
}

void MainMenuView::Construct(std::shared_ptr<rules::ITermTranslator> terms) {
    _terms = std::move(terms);
}

// Completes with the shop tiles; images and daily rewards carry on in the background. The caller's
// token reaches the rewards and the shop tiles, while the images follow the view's own sources.
base::Task<> MainMenuView::Init(const StoryConfig& story, std::shared_ptr<rules::IServer> server,
                                std::shared_ptr<core::IAssetProvider> assetProvider,
                                core::IAssetUnloader& assetUnloader,
                                std::shared_ptr<monetization::IShopController> shopController,
                                std::shared_ptr<monetization::IAdsService> adsService,
                                base::Dispatcher<monetization::IShopEvent>& shopBus,
                                std::shared_ptr<core::IGameSessionService>,
                                std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController,
                                Action onPlay, Action onShop, EpisodeAction onEpisodeClicked,
                                StoryAction onStoryChanged, Action onSettings, base::CancellationToken token) {
    _server = std::move(server);
    _config = _server->Config();
    _profile = _server->Profile();
    // Kept as a plain pointer, so the caller's unloader must outlive the loads that record their
    // sprites with it.
    _assetUnloader = &assetUnloader;
    _assetProvider = std::move(assetProvider);
    _dailyRewardsController = std::move(dailyRewardsController);
    _onEpisodeClicked = std::move(onEpisodeClicked);
    _onStoryChanged = std::move(onStoryChanged);

    // Swiping stays off until EnableStoryScrolling has set the starting page.
    _storiesScrollSnap->SetInteractive(false);
    // A page number is an index into this list, which both InitStories and OnStoryChanged rely on,
    // so it must not be reordered after the pages are made.
    _storyConfigs = ActiveStories(*_config);

    InitStories(story);
    InitWholeStoryInfo(story, _tokenSource.Token());
    _menu->AddShopButtonClicked(std::move(onShop));
    _menu->AddSettingsButtonClicked(std::move(onSettings));
    PlayButtonInstantiate(std::move(onPlay));
    EnableStoryScrolling(story);
    // Not waited for: the ticket timer may take up to ten seconds to be enabled, and the shop
    // tiles should not stand still for it.
    base::Forget(InitDailyRewards(token));
    co_await InitShopTiles(std::move(adsService), std::move(shopController), shopBus, token);
}

void MainMenuView::OnStoryChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_storyConfigs.size())) {
        base::log::Error("Failed to find story by index: {}", index);
        return;
    }
    // Stops the loads of the story that is leaving, so its late images are not set on cards.
    _tokenSource.Cancel();
    // A cancelled source stays cancelled, so the new story needs a fresh one or its loads would
    // count as cancelled from the start.
    _tokenSource = base::CancellationSource();
    const StoryConfig& story = *_storyConfigs[static_cast<std::size_t>(index)];
    InitWholeStoryInfo(story, _tokenSource.Token());
    if (_onStoryChanged) {
        _onStoryChanged(story);
    }
    base::log::Info("Story choose: {}; index: {}", story.storyId, index);
}

void MainMenuView::InitStories(const StoryConfig& shown) {
    QQuickItem* content = _storiesScrollSnap->Content();
    const qreal side = _storiesScrollSnap->width();
    // Pages are squares as wide as the carousel: at a width of 400 each page is 400 by 400, and
    // the parent keeps its width and becomes 400 high.
    SetRectTransformSizeWithOffsets(_novelsPreviewParent, _novelsPreviewParent->width(), side);
    const int firstPage = FirstPage(shown);
    for (int page = 0; page < static_cast<int>(_storyConfigs.size()); ++page) {
        QQuickItem* item = CreateRecorded(*_novelPreviewTemplate, content);
        SetRectTransformSizeWithOffsets(item, side, side);
        // Uses the screen's token and not the story's, because the pages stay when the story
        // changes.
        base::Forget(LoadStoryPreviewImage(item, _storyConfigs[static_cast<std::size_t>(page)]->fullPreviewImage,
                                           page == firstPage, _screenLife.Token()));
    }
}

int MainMenuView::FirstPage(const StoryConfig& shown) const {
    const auto found = std::find_if(_storyConfigs.begin(), _storyConfigs.end(),
                                    [&shown](const StoryConfig* active) { return active->storyId == shown.storyId; });
    // A story outside the active list falls back to page 0: with A, B, C active, C gives 2 and D
    // gives 0.
    return found != _storyConfigs.end() ? static_cast<int>(found - _storyConfigs.begin()) : 0;
}

base::Task<> MainMenuView::LoadStoryPreviewImage(QQuickItem* page, std::string address, bool shownFirst,
                                                 base::CancellationToken token) {
    // The guarded pointer turns null if the page is destroyed during the load, where a plain one
    // would dangle.
    QPointer<QQuickItem> target = page;
    const QUrl sprite = co_await LoadSprite(std::move(address), token);
    if (auto* view = FindComponent<NovelPreviewImageView>(target); view != nullptr && !sprite.isEmpty()) {
        view->SetImage(sprite, shownFirst);
    }
}

// Refills everything that depends on the story. The parts that load images take the token, so a
// later change of story can stop them; name, progress and description are set at once.
void MainMenuView::InitWholeStoryInfo(const StoryConfig& story, const base::CancellationToken& token) {
    InitStoryName(story);
    InitTags(story, token);
    InitStoryProgress(story);
    InitStoryDescription(story);
    InitStoryScreenshots(story, token);
    InitEpisodes(story, token);
    InitCasts(story, token);
}

void MainMenuView::InitStoryName(const StoryConfig& story) {
    ShowTerm(*_novelNameTerm, story.storyName);
}

void MainMenuView::InitTags(const StoryConfig& story, base::CancellationToken token) {
    // The tags panel is made once and given the new story on later calls, unlike the screenshots,
    // episodes and cast, which are destroyed and made again.
    if (!_tagsPanelView) {
        _tagsPanelView = FindComponent<TagsPanelView>(CreateRecorded(*_tagsPanelTemplate, _tagsPanel));
    }
    if (_tagsPanelView) {
        base::Forget(_tagsPanelView->Init(story.genres, story, std::move(token)));
    }
}

void MainMenuView::InitStoryProgress(const StoryConfig& story) {
    const int count = static_cast<int>(story.episodes.size());
    int opened = 0;
    if (const auto* record = _profile->stories.TryGet(story.storyId)) {
        const auto purchased = std::count_if(record->episodes.begin(), record->episodes.end(),
                                             [](const auto& entry) { return entry.second.purchased; });
        // Records without a purchase (made by a personality change or a reward) must not read as -1.
        opened = std::max(0, static_cast<int>(purchased) - 1);
    }
    ShowFormatted(*_storyProgressText, _terms.get(), EpisodeProgressTerm,
                  {QString::number(opened), QString::number(count)});
    // The check avoids a division by zero for a story without episodes, and the cast keeps 3 / 10
    // from becoming 0 in whole numbers.
    _progressBar->SetFraction(count > 0 ? static_cast<qreal>(opened) / count : 0);
}

void MainMenuView::InitStoryDescription(const StoryConfig& story) {
    ShowTerm(*_novelDescription, story.description);
}

void MainMenuView::InitStoryScreenshots(const StoryConfig& story, const base::CancellationToken& token) {
    // Cleared before the term is looked up, so a story without a gallery does not keep the
    // pictures of the one before.
    DestroyChildren(_galleryScroll->Content());
    // The new gallery may be shorter than the old one, so it starts again at its first picture.
    _galleryScroll->SetCurrentIndex(0);
    const std::string term = GalleryTermPrefix + story.galleryId;
    const std::optional<std::string> pictures = _terms ? _terms->Translate(term) : std::nullopt;
    if (!pictures) {
        base::log::Error("[MainMenuView:InitStoryScreenshots] no gallery under the term {}", term);
        _galleryScroll->SetActive(false);
        return;
    }
    // The translated text is a comma-separated list of asset names. Spaces and empty pieces are
    // dropped: "a, b,,c" loads a, b and c.
    for (const QString& piece : ToQString(*pictures).split(QLatin1Char(','))) {
        const QString name = piece.trimmed();
        if (!name.isEmpty()) {
            base::Forget(InitStoryScreenShot(name.toStdString(), token));
        }
    }
    // Switched on again here, because an earlier story without a gallery may have hidden it.
    _galleryScroll->SetActive(true);
    _galleryScroll->SetInteractive(true);
}

base::Task<> MainMenuView::InitStoryScreenShot(std::string address, base::CancellationToken token) {
    // Made before the wait, so the picture's place in the gallery does not depend on how fast its
    // image loads.
    QPointer<QQuickItem> screenshot = CreateRecorded(*_screenTemplate, _galleryScroll->Content());
    screenshot->setObjectName(QString::fromLatin1(ScreenshotName));
    const QUrl sprite = co_await LoadSprite(std::move(address), token);
    // A missing sprite and a cancelled load both arrive as an empty address, and both leave the
    // item without a picture.
    if (!screenshot || sprite.isEmpty()) {
        co_return;
    }
    if (auto* image = FindComponent<scene::Picture>(screenshot)) {
        image->SetSource(sprite);
    }
}

void MainMenuView::InitEpisodes(const StoryConfig& story, const base::CancellationToken& token) {
    // Removes the earlier story's cards. Loads still under way for them hold guarded pointers and
    // find their card gone.
    DestroyChildren(_episodesPanel);
    for (const std::string& id : story.episodes) {
        const auto* episode = _config->episodes.TryGet(id);
        if (episode == nullptr) {
            base::log::Error("Failed to find episode: {}", id);
            // An unknown id costs just its own card; the remaining episodes are still shown.
            continue;
        }
        base::Forget(InitEpisode(*episode, story, token));
    }
}

// The episode and the story are taken by reference and read after the wait, so both must outlive
// the load.
base::Task<> MainMenuView::InitEpisode(const protomodel::episode::EpisodeConfig& episode, const StoryConfig& story,
                                       base::CancellationToken token) {
    QPointer<NovelEpisodeView> card =
        FindComponent<NovelEpisodeView>(CreateRecorded(*_episodeTemplate, _episodesPanel));
    const QUrl preview = co_await LoadSprite(episode.previewImage, token);
    // The token is checked on its own, since an empty preview does not tell whether the load was
    // cancelled. A card whose image is merely missing is still set up with its number and name.
    if (token.IsCancelled() || !card) {
        co_return;
    }
    card->Setup(preview, QString::number(episode.episodeNumber), ToQString(episode.name), ToQString(episode.Duration),
                episode.episodeId, _onEpisodeClicked);
    InitEpisodeProgress(*card, episode.episodeId);
    InitEpisodeAvailability(*card, story.storyId, episode.episodeId);
}

void MainMenuView::InitEpisodeProgress(NovelEpisodeView& card, const std::string& episodeId) {
    const float* progress = _profile->episodesProgress.TryGet(episodeId);
    // With no stored progress both side sprites go off, and the line and the new panel stay as the
    // template made them.
    if (progress == nullptr) {
        card.EnableSideSprites(false, false);
        return;
    }
    const float p = *progress;
    card.ProgressLine()->SetFraction(p);
    // Progress of 0.5 hides the new panel and shows the first side sprite, 1 hides the panel and
    // shows both, and 0 shows neither and leaves the panel alone.
    if (p > 0 && p < 1) {
        card.NewPanel()->setVisible(false);
        card.EnableSideSprites(true, false);
    } else if (std::abs(p - 1) < 0.01F) {
        card.NewPanel()->setVisible(false);
        card.EnableSideSprites(true, true);
    } else {
        card.EnableSideSprites(false, false);
    }
}

void MainMenuView::InitEpisodeAvailability(NovelEpisodeView& card, const std::string& storyId,
                                           const std::string& episodeId) {
    const auto* available = _profile->availableEpisodes.TryGet(storyId);
    // Without a record for the story the card keeps the look of its template; with one, an episode
    // missing from the list is passed on as not available.
    if (available == nullptr) {
        return;
    }
    const auto& ids = available->episodes;
    card.ChangeView(std::find(ids.begin(), ids.end(), episodeId) != ids.end());
}

void MainMenuView::InitCasts(const StoryConfig& story, const base::CancellationToken& token) {
    DestroyChildren(_castPanel);
    for (const std::string& id : story.characters) {
        base::Forget(InitCast(id, token));
    }
}

// Takes the id by value, so it stays valid during the load for this coroutine.
base::Task<> MainMenuView::InitCast(std::string characterId, base::CancellationToken token) {
    QPointer<CharacterCastView> card = FindComponent<CharacterCastView>(CreateRecorded(*_castTemplate, _castPanel));
    const auto* character = _config->characters.TryGet(characterId);
    if (character == nullptr) {
        base::log::Error("[MainMenuView:InitCast] failed to find character: {}", characterId);
        co_return;
    }
    const QUrl portrait = co_await LoadSprite(character->actorImage, token);
    // As with the episodes, a cancelled load or a lost card ends here, while a missing portrait
    // still lets the name appear.
    if (token.IsCancelled() || !card) {
        co_return;
    }
    card->Setup(portrait, ToQString(character->actorName));
}

void MainMenuView::PlayButtonInstantiate(Action onPlay) {
    QQuickItem* created = OwnerScene()->Instantiate(*_playButtonTemplate, _playButtonPanel);
    auto* button = qobject_cast<scene::Button*>(created);
    // The template's root may be the button itself or an item that holds one deeper down, so both
    // are tried.
    if (button == nullptr) {
        button = created->findChild<scene::Button*>();
    }
    if (button == nullptr) {
        base::log::Error("[MainMenuView:PlayButtonInstantiate] the play button template holds no button");
        return;
    }
    button->OnClick(this, [onPlay = std::move(onPlay)] { onPlay(); });
}

// Comes after InitStories, which makes the pages the index points to. The starting story has been
// shown by Init already, so it needs no page event.
void MainMenuView::EnableStoryScrolling(const StoryConfig& story) {
    _storiesScrollSnap->SetInteractive(true);
    // A story that is not offered any more opens the carousel on its first page; the information still shows it.
    _storiesScrollSnap->SetCurrentIndex(FirstPage(story));
    // Listened to only after the starting page is set: that first page is no change of story.
    _storiesScrollSnap->OnPageChanged(this, [this](int page) { OnStoryChanged(page); });
}

base::Task<> MainMenuView::InitDailyRewards(base::CancellationToken token) {
    // Hidden first and shown again at the very end, so every early return leaves the panel out of
    // sight.
    _dailyRewardsPanel->SetActive(false);
    if (!_dailyRewardsController) {
        base::log::Error("[MainMenuView:InitDailyRewards] no ticket timer");
        co_return;
    }
    if (!_dailyRewardsController->IsEnabled()) {
        // The wait must not poll on after a time-out or after the screen went, so it has a source of its own.
        _dailyRewardsWait = base::CancellationSource({token});
        // False means the ten seconds passed before the controller was enabled.
        const bool enabled = co_await base::WithTimeout(
            WaitUntilEnabled(_dailyRewardsController, _dailyRewardsWait.Token()), DailyRewardsWait);
        _dailyRewardsWait.Cancel();
        if (!enabled) {
            base::log::Error("Failed to initialize daily rewards view by timeout");
            co_return;
        }
    }
    auto* view = dynamic_cast<monetization::IDailyRewardsView*>(_dailyRewardsView);
    // Null covers both a view that was not bound and a component of another kind.
    if (view == nullptr) {
        base::log::Error("[MainMenuView:InitDailyRewards] the screen has no ticket timer panel");
        co_return;
    }
    _dailyRewardsPanel->SetActive(true);
    view->Init(_dailyRewardsController, std::move(token));
}

base::Task<> MainMenuView::InitShopTiles(std::shared_ptr<monetization::IAdsService> adsService,
                                         std::shared_ptr<monetization::IShopController> shopController,
                                         base::Dispatcher<monetization::IShopEvent>& shopBus,
                                         base::CancellationToken token) {
    if (!adsService || !shopController) {
        // Without the shop or the ads the tiles could neither show an ad nor sell anything.
        base::log::Error("[MainMenuView:Init] no shop or ads in the game: the ad tile and the free-ticket widget stay "
                         "hidden");
        _adsSlotHolder->SetActive(false);
        _freeTicketsView->Object()->setVisible(false);
        co_return;
    }
    // The two tiles are independent: if one lacks its shop item, it is hidden and the other is
    // still set up.
    std::vector<base::Task<>> setUps;
    const auto* adItem = _config->shopItems.TryGet(AdShopItemId);
    auto* adSlot = dynamic_cast<monetization::IShopItemSlot*>(_adsSlot);
    if (adItem == nullptr || adSlot == nullptr) {
        base::log::Error("[MainMenuView:Init] no ad tile: the shop item {} or its tile is missing", AdShopItemId);
        _adsSlotHolder->SetActive(false);
    } else {
        // The services are copied here because the free-ticket widget below needs them too; that
        // last use may move them.
        setUps.push_back(adSlot->Init(*adItem, nullptr, shopBus, *_config, adsService, shopController));
    }
    const auto* partTicket = _config->shopItems.TryGet(PartTicketShopItemId);
    if (partTicket == nullptr) {
        base::log::Error("[MainMenuView:Init] no free-ticket widget: the shop item {} is missing",
                         PartTicketShopItemId);
        _freeTicketsView->Object()->setVisible(false);
    } else {
        setUps.push_back(_freeTicketsView->Init(*partTicket, shopBus, _server, std::move(adsService),
                                                std::move(shopController), std::move(token)));
    }
    // The set-ups are waited for together, and Init completes with them.
    co_await base::WhenAll(std::move(setUps));
}

// Gives the address of a loaded sprite, or an empty one when it is missing or the load was
// cancelled. Callers that treat the two cases differently have to look at the token as well.
base::Task<QUrl> MainMenuView::LoadSprite(std::string address, base::CancellationToken token) {
    std::shared_ptr<assets::Sprite> sprite = co_await _assetProvider->GetAssetAsync<assets::Sprite>(address, token);
    if (!sprite) {
        co_return QUrl();
    }
    if (token.IsCancelled()) {
        // The load finished after its story or screen had gone, so the sprite is given back at
        // once and not recorded with the unloader.
        _assetProvider->ReleaseAsset(std::move(sprite));
        co_return QUrl();
    }
    // Callers receive just an address, so the sprite itself is handed to the unloader here.
    _assetUnloader->AddResource(sprite);
    co_return SpriteUrl(sprite->Address());
}

void MainMenuView::ShowTerm(scene::Label& label, const std::string& term) {
    // The translation is made just to learn whether the term has a text; the label is given the
    // term itself.
    if (!_terms || !_terms->Translate(term)) {
        base::log::Error("[MainMenuView] no text for the term {}", term);
        label.SetText({});
        label.SetActive(false);
        return;
    }
    label.SetTerm(ToQString(term));
    // Needed because the label may have been hidden by an earlier story whose term had no text.
    label.SetActive(true);
}

QQuickItem* MainMenuView::CreateRecorded(QQmlComponent& objectTemplate, QQuickItem* parent) {
    QQuickItem* created = OwnerScene()->Instantiate(objectTemplate, parent);
    // The record ties the object to the unloader, so items made here need no clean-up by their
    // callers when the unloader is emptied.
    _assetUnloader->AttachInstance(created);
    return created;
}

} // namespace menus
