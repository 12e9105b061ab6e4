#pragma once

#include "base/Container.h"
#include "base/Listener.h"
#include "base/Task.h"
#include "menus/customization/CustomizationAssets.h"
#include "model/SkinsBySkinType.h"
#include "platform/scene/Button.h"
#include "platform/scene/Component.h"

#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assets {
class AssetSystem;
class Template;
} // namespace assets
namespace core {
class IAnalyticsService;
class IAssetUnloader;
class IGameSessionService;
class IUIService;
} // namespace core
namespace monetization {
class IBuyCurrencyViewController;
class IShopController;
} // namespace monetization
namespace rules {
class IServer;
}
namespace script {
class ManagedUI;
}

namespace menus {

class ConfirmationWindowView;
class IStoryScriptEngine;
class SelectSkinButton;
class SkinTypeUIElement;
class SkinUIElement;

/// The customisation screen that story scripts show: the character's skin types as tabs, the skins of the selected
/// type as tiles, the action button, and the confirmation that sends the story on.
///
/// A show reads the character from "G_CustomizationCharacter"; a show for the character already on the screen
/// keeps it as it was left, one for another character rebuilds it with only that character's tabs. Builds run one
/// after the other, never side by side. The screen stays out of sight until what it shows first has loaded (it
/// loads that when it starts, before any show), so that a show builds it whole at once.
class SkinUIPanel : public scene::Component, public base::Listener {
    Q_OBJECT
    Q_PROPERTY(QString skinElementTemplate MEMBER _skinElementTemplate REQUIRED)
    Q_PROPERTY(QString skinTypeElementTemplate MEMBER _skinTypeElementTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* customizationPanel MEMBER _customizationPanel REQUIRED)
    Q_PROPERTY(menus::ConfirmationWindowView* confirmationPanel MEMBER _confirmationPanel REQUIRED)
    Q_PROPERTY(QQuickItem* skinElementsContainer MEMBER _skinElementsContainer REQUIRED)
    Q_PROPERTY(QQuickItem* skinTypesContainer MEMBER _skinTypesContainer REQUIRED)
    Q_PROPERTY(menus::SelectSkinButton* selectButton MEMBER _selectButton REQUIRED)
    Q_PROPERTY(scene::Button* continueButton MEMBER _continueButton REQUIRED)

public:
    static constexpr const char* UIName = "CustomizationUI";
    static constexpr const char* CharacterVariable = "G_CustomizationCharacter";
    static constexpr const char* ScriptName = "GoToEndCustomization";
    static constexpr const char* ScriptText = "@goto .customizationEnd";

    using Inject = base::Deps<rules::IServer, core::IAssetUnloader, monetization::IShopController, core::IUIService,
                              core::IGameSessionService, monetization::IBuyCurrencyViewController,
                              core::IAnalyticsService, assets::AssetSystem, IStoryScriptEngine>;
    using Component::Component;
    ~SkinUIPanel() override;

    template <typename... Services> void Construct(Services... services) { Init(std::move(services)...); }
    /// The screen's services, handed over when its template is made.
    void Init(std::shared_ptr<rules::IServer> server, std::shared_ptr<core::IAssetUnloader> unloader,
              std::shared_ptr<monetization::IShopController> shopController,
              std::shared_ptr<core::IUIService> uiService, std::shared_ptr<core::IGameSessionService> gameSession,
              std::shared_ptr<monetization::IBuyCurrencyViewController> buyCurrency,
              std::shared_ptr<core::IAnalyticsService> analytics, std::shared_ptr<assets::AssetSystem> assets,
              std::shared_ptr<IStoryScriptEngine> engine);

    /// Builds the screen for the character; a build asked for while one runs follows it.
    base::Task<> Show(std::string characterId);
    /// Starts a build for the character that the variable names, as a show does.
    void ShowFromVariable();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void OnVisibilityChanged(bool visible);
    /// Loads what the screen shows first, before it shows: the templates, and the icons of the story's characters.
    base::Task<> Prepare();
    std::vector<CustomizationAssets::Wanted> WantedBeforeTheFirstShow() const;
    base::Task<> Build(std::string characterId);

    std::vector<const protomodel::skin::SkinTypeConfig*> TypesByPriority() const;
    base::Task<> InitSkinTypes();
    base::Task<> InitSkinType(protomodel::skin::SkinTypeConfig type);
    /// A new tab from the tab template, or none when the template cannot be loaded or made.
    base::Task<QQuickItem*> InstantiateTab();
    SkinTypeUIElement* FindTab(const std::string& typeId) const;
    base::Task<> SelectFirstSkinType();
    void OnSkinTypeChanged(const std::string& typeId);
    base::Task<> SelectSkinType(std::string typeId);

    base::Task<> RecreateSkins(std::string typeId);
    void ReturnSkinUIElementsToPool();
    base::Task<SkinUIElement*> CreateSkinUIElement(protomodel::skin::SkinConfig skin);
    base::Task<std::shared_ptr<assets::Template>> LoadTemplate(QString address);

    void OnSkinSelected(const std::string& skinId);
    base::Task<> SelectSkin(std::string skinId);
    const protomodel::skin::SkinConfig* AppliedSkin(const std::string& typeId) const;
    void SelectAppliedSkin();
    void ApplySkinUI(const std::string& skinId);

    /// Puts the character on stage back in what it wears.
    void DropPreviews();
    void OnContinueButtonClicked();
    void OnCancelApplyingSkins();
    void OnSkinAppliyngComfirmed();

    QString _skinElementTemplate;
    QString _skinTypeElementTemplate;
    QQuickItem* _customizationPanel = nullptr;
    ConfirmationWindowView* _confirmationPanel = nullptr;
    QQuickItem* _skinElementsContainer = nullptr;
    QQuickItem* _skinTypesContainer = nullptr;
    SelectSkinButton* _selectButton = nullptr;
    scene::Button* _continueButton = nullptr;

    std::shared_ptr<rules::IServer> _server;
    std::shared_ptr<core::IAssetUnloader> _assetUnloader;
    std::shared_ptr<core::IUIService> _uiService;
    std::shared_ptr<core::IGameSessionService> _session;
    std::shared_ptr<CustomizationAssets> _loaded;
    std::shared_ptr<IStoryScriptEngine> _engine;
    script::ManagedUI* _ui = nullptr;
    std::weak_ptr<const void> _uiLife;

    model::SkinsBySkinType _skinsByType;
    std::vector<std::pair<std::string, SkinTypeUIElement*>> _skinTypes;
    std::map<std::string, SkinUIElement*> _skinUIElements;
    std::vector<SkinUIElement*> _skinUIElementsPool;
    std::string _characterId;
    std::optional<std::string> _selectedSkinTypeId;
    std::optional<std::string> _selectedSkinId;
    bool _prepared = false;
    bool _isSkinsLoad = false;
    bool _typeSelecting = false;
    bool _building = false;
    bool _subscribed = false;
    std::optional<std::string> _nextCharacter;
};

} // namespace menus
