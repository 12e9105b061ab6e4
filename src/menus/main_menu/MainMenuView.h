#pragma once

#include "base/Cancellation.h"
#include "base/Container.h"
#include "base/Dispatcher.h"
#include "base/Task.h"
#include "menus/main_menu/FreeTicketsForAdView.h"
#include "menus/main_menu/MenuUIBar.h"
#include "menus/main_menu/ProgressFill.h"
#include "model/proto/config/config.pm.h"
#include "model/proto/player/profile.pm.h"
#include "monetization/shop/ShopEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/PagedView.h"
#include "platform/scene/Widget.h"
#include "rules/catalogue/ITermTranslator.h"

#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {
class IAssetProvider;
class IAssetUnloader;
class IGameSessionService;
} // namespace core
namespace rules {
class IServer;
class ITermTranslator;
} // namespace rules
namespace monetization {
class IAdsService;
class IDailyRewardsController;
class IShopController;
} // namespace monetization

namespace menus {

class NovelEpisodeView;
class TagsPanelView;

/// The main menu: a carousel of the active stories and, for the story on show, its name, tags, progress,
/// description, gallery, episode cards and cast, with the play button, the bottom bar, the ticket timer panel, the
/// ad tile and the free part-ticket widget. It changes nothing itself: every action goes back through the
/// callbacks it was given.
class MainMenuView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(scene::Label* novelNameTerm MEMBER _novelNameTerm REQUIRED)
    Q_PROPERTY(scene::Label* novelDescription MEMBER _novelDescription REQUIRED)
    Q_PROPERTY(scene::Label* storyProgressText MEMBER _storyProgressText REQUIRED)
    Q_PROPERTY(menus::ProgressFill* progressBar MEMBER _progressBar REQUIRED)
    Q_PROPERTY(QQuickItem* novelsPreviewParent MEMBER _novelsPreviewParent REQUIRED)
    Q_PROPERTY(QQmlComponent* novelPreviewTemplate MEMBER _novelPreviewTemplate REQUIRED)
    Q_PROPERTY(scene::PagedView* storiesScrollSnap MEMBER _storiesScrollSnap REQUIRED)
    Q_PROPERTY(QQuickItem* tagsPanel MEMBER _tagsPanel REQUIRED)
    Q_PROPERTY(QQmlComponent* tagsPanelTemplate MEMBER _tagsPanelTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* screenTemplate MEMBER _screenTemplate REQUIRED)
    Q_PROPERTY(scene::PagedView* galleryScroll MEMBER _galleryScroll REQUIRED)
    Q_PROPERTY(QQuickItem* episodesPanel MEMBER _episodesPanel REQUIRED)
    Q_PROPERTY(QQmlComponent* episodeTemplate MEMBER _episodeTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* castPanel MEMBER _castPanel REQUIRED)
    Q_PROPERTY(QQmlComponent* castTemplate MEMBER _castTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* playButtonPanel MEMBER _playButtonPanel REQUIRED)
    Q_PROPERTY(QQmlComponent* playButtonTemplate MEMBER _playButtonTemplate REQUIRED)
    Q_PROPERTY(menus::MenuUIBar* menu MEMBER _menu REQUIRED)
    Q_PROPERTY(menus::FreeTicketsForAdView* freeTicketsView MEMBER _freeTicketsView REQUIRED)
    Q_PROPERTY(scene::Widget* adsSlotHolder MEMBER _adsSlotHolder REQUIRED)
    Q_PROPERTY(scene::Widget* dailyRewardsPanel MEMBER _dailyRewardsPanel REQUIRED)
    /// The ad tile and the ticket timer's panel; a screen without them keeps their places hidden.
    Q_PROPERTY(scene::Component* adsSlot MEMBER _adsSlot)
    Q_PROPERTY(scene::Component* dailyRewardsView MEMBER _dailyRewardsView)

public:
    using StoryConfig = protomodel::story::StoryConfig;
    using Action = std::function<void()>;
    using EpisodeAction = std::function<void(const std::string& episodeId)>;
    using StoryAction = std::function<void(const StoryConfig& story)>;

    static constexpr const char* EpisodeProgressTerm = "UI/Main_Menu_Episode_Progress";
    static constexpr const char* GalleryTermPrefix = "StoryGallery/";
    static constexpr const char* AdShopItemId = "soft_xs_2";
    static constexpr const char* PartTicketShopItemId = "part_ticket";
    static constexpr const char* ScreenshotName = "Screenshot";

    using Inject = base::Deps<rules::ITermTranslator>;
    using Component::Component;
    ~MainMenuView() override;

    void Construct(std::shared_ptr<rules::ITermTranslator> terms);

    /// Builds the screen for `story` (a catalogue record, which lives for the whole run); completes when the ad
    /// tile and the free part-ticket widget are set up.
    base::Task<> Init(const StoryConfig& story, std::shared_ptr<rules::IServer> server,
                      std::shared_ptr<core::IAssetProvider> assetProvider, core::IAssetUnloader& assetUnloader,
                      std::shared_ptr<monetization::IShopController> shopController,
                      std::shared_ptr<monetization::IAdsService> adsService,
                      base::Dispatcher<monetization::IShopEvent>& shopBus,
                      std::shared_ptr<core::IGameSessionService> gameSessionService,
                      std::shared_ptr<monetization::IDailyRewardsController> dailyRewardsController, Action onPlay,
                      Action onShop, EpisodeAction onEpisodeClicked, StoryAction onStoryChanged, Action onSettings,
                      base::CancellationToken token);

    /// The carousel settled on page `index`.
    void OnStoryChanged(int index);

    /// The active stories in carousel order.
    const std::vector<const StoryConfig*>& Stories() const { return _storyConfigs; }

private:
    void InitStories(const StoryConfig& shown);
    /// The carousel page the menu opens on: the shown story's, or the first when it is not offered any more.
    int FirstPage(const StoryConfig& shown) const;
    void InitWholeStoryInfo(const StoryConfig& story, const base::CancellationToken& token);
    void InitStoryName(const StoryConfig& story);
    void InitTags(const StoryConfig& story, base::CancellationToken token);
    void InitStoryProgress(const StoryConfig& story);
    void InitStoryDescription(const StoryConfig& story);
    void InitStoryScreenshots(const StoryConfig& story, const base::CancellationToken& token);
    void InitEpisodes(const StoryConfig& story, const base::CancellationToken& token);
    void InitCasts(const StoryConfig& story, const base::CancellationToken& token);
    void PlayButtonInstantiate(Action onPlay);
    void EnableStoryScrolling(const StoryConfig& story);

    base::Task<> LoadStoryPreviewImage(QQuickItem* page, std::string address, bool shownFirst,
                                       base::CancellationToken token);
    base::Task<> InitStoryScreenShot(std::string address, base::CancellationToken token);
    base::Task<> InitEpisode(const protomodel::episode::EpisodeConfig& episode, const StoryConfig& story,
                             base::CancellationToken token);
    void InitEpisodeProgress(NovelEpisodeView& card, const std::string& episodeId);
    void InitEpisodeAvailability(NovelEpisodeView& card, const std::string& storyId, const std::string& episodeId);
    base::Task<> InitCast(std::string characterId, base::CancellationToken token);
    base::Task<> InitDailyRewards(base::CancellationToken token);
    base::Task<> InitShopTiles(std::shared_ptr<monetization::IAdsService> adsService,
                               std::shared_ptr<monetization::IShopController> shopController,
                               base::Dispatcher<monetization::IShopEvent>& shopBus, base::CancellationToken token);

    /// Loads a sprite for this screen: none when it failed or the token was cancelled meanwhile; a loaded one is
    /// recorded with the state's unloader.
    base::Task<QUrl> LoadSprite(std::string address, base::CancellationToken token);
    /// Shows a term on a label, or hides the label (logged) when the term has no text.
    void ShowTerm(scene::Label& label, const std::string& term);
    QQuickItem* CreateRecorded(QQmlComponent& objectTemplate, QQuickItem* parent);

    scene::Label* _novelNameTerm = nullptr;
    scene::Label* _novelDescription = nullptr;
    scene::Label* _storyProgressText = nullptr;
    ProgressFill* _progressBar = nullptr;
    QPointer<QQuickItem> _novelsPreviewParent;
    QQmlComponent* _novelPreviewTemplate = nullptr;
    scene::PagedView* _storiesScrollSnap = nullptr;
    QPointer<QQuickItem> _tagsPanel;
    QQmlComponent* _tagsPanelTemplate = nullptr;
    QQmlComponent* _screenTemplate = nullptr;
    scene::PagedView* _galleryScroll = nullptr;
    QPointer<QQuickItem> _episodesPanel;
    QQmlComponent* _episodeTemplate = nullptr;
    QPointer<QQuickItem> _castPanel;
    QQmlComponent* _castTemplate = nullptr;
    QPointer<QQuickItem> _playButtonPanel;
    QQmlComponent* _playButtonTemplate = nullptr;
    MenuUIBar* _menu = nullptr;
    FreeTicketsForAdView* _freeTicketsView = nullptr;
    scene::Widget* _adsSlotHolder = nullptr;
    scene::Widget* _dailyRewardsPanel = nullptr;
    scene::Component* _adsSlot = nullptr;
    scene::Component* _dailyRewardsView = nullptr;

    std::shared_ptr<rules::ITermTranslator> _terms;
    /// Ends the story information's loads; replaced at every story change.
    base::CancellationSource _tokenSource;
    /// Ends only with the screen: the carousel's covers keep loading through story changes.
    base::CancellationSource _screenLife;
    base::CancellationSource _dailyRewardsWait;
    std::vector<const StoryConfig*> _storyConfigs;
    const protomodel::config::MetaConfig* _config = nullptr;
    const protomodel::player::Profile* _profile = nullptr;
    std::shared_ptr<rules::IServer> _server;
    core::IAssetUnloader* _assetUnloader = nullptr;
    std::shared_ptr<core::IAssetProvider> _assetProvider;
    std::shared_ptr<monetization::IDailyRewardsController> _dailyRewardsController;
    EpisodeAction _onEpisodeClicked;
    StoryAction _onStoryChanged;
    QPointer<TagsPanelView> _tagsPanelView;
};

} // namespace menus
