/*
 * Drives the story's customisation screen, from a change of its window's visibility down to the
 * tabs and tiles. A show reads the character from a script variable and passes it to Show, which
 * runs Build for one character at a time; Build makes the missing tabs and selects the first, and
 * that selection fills the tiles. Tabs and tiles are hidden and used again for later characters.
 * Selecting a skin goes through the server before the tiles change, while the applied marks follow
 * the server's events. Init has to run before OnStarted, which needs the engine and the asset
 * loader.
 */
#include "menus/customization/SkinUIPanel.h"

#include "base/Awaitables.h"
#include "core/assets/IAssetUnloader.h"
#include "core/session/IGameSessionService.h"
#include "core/windows/IUIService.h"
#include "menus/customization/AppliedSkins.h"
#include "menus/customization/ConfirmationWindowView.h"
#include "menus/customization/IStoryScriptEngine.h"
#include "menus/customization/SelectSkinButton.h"
#include "menus/customization/SkinTypeUIElement.h"
#include "menus/customization/SkinUIElement.h"
#include "model/MetaConfigExt.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/scene/Button.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"
#include "rules/server/MetaEvents.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace menus {
namespace {

void SetVisible(QQuickItem* item, bool visible) {
    if (item != nullptr) {
        item->setVisible(visible);
    }
}

/// Puts the item after its siblings, where layouts show it last.
void MoveToLast(QQuickItem* item) {
    QQuickItem* parent = item->parentItem();
    if (parent == nullptr) {
        return;
    }
    const QList<QQuickItem*> children = parent->childItems();
    // stackAfter takes a sibling, so an item that already stands last must not be passed to
    // itself.
    if (!children.isEmpty() && children.last() != item) {
        item->stackAfter(children.last());
    }
}

} // namespace

SkinUIPanel::~SkinUIPanel() = default;

void SkinUIPanel::OnCreated() {
    // Both panels start hidden, so nothing is seen until a visibility change or the confirmation
    // step reveals one of them.
    SetVisible(_confirmationPanel->Object(), false);
    SetVisible(_customizationPanel, false);
}

void SkinUIPanel::Init(std::shared_ptr<rules::IServer> server, std::shared_ptr<core::IAssetUnloader> unloader,
                       std::shared_ptr<monetization::IShopController> shopController,
                       std::shared_ptr<core::IUIService> uiService,
                       std::shared_ptr<core::IGameSessionService> gameSession,
                       std::shared_ptr<monetization::IBuyCurrencyViewController> buyCurrency,
                       std::shared_ptr<core::IAnalyticsService> analytics, std::shared_ptr<assets::AssetSystem> assets,
                       std::shared_ptr<IStoryScriptEngine> engine) {
    _server = std::move(server);
    _assetUnloader = std::move(unloader);
    _uiService = std::move(uiService);
    // Copied, not moved, because the same pointer is moved into the select button's services
    // below.
    _session = gameSession;
    // One loader is shared by the panel, the select button, the tabs and the tiles. It must exist
    // before the select button's Init, which receives it.
    _loaded = std::make_shared<CustomizationAssets>(std::move(assets));
    _engine = std::move(engine);
    // The select button and the continue button end in the same handler, so either one can lead to
    // the confirmation.
    _selectButton->Init(
        {_server, std::move(shopController), std::move(buyCurrency), std::move(analytics), std::move(gameSession),
         _loaded},
        [this] { OnContinueButtonClicked(); }, base::CancellationToken{});
    _continueButton->OnClick(this, [this] { OnContinueButtonClicked(); });
}

void SkinUIPanel::OnStarted() {
    script::Engine* engine = _engine ? _engine->Engine() : nullptr;
    if (engine == nullptr) {
        throw std::logic_error("the customisation screen is shown only while a story plays");
    }
    _ui = &engine->UI().Get(UIName);
    // Prepare checks this weak handle after its wait, before it touches the window pointer again.
    _uiLife = _ui->Life();
    // Connected before the loading starts. A show that arrives during the load is ignored by
    // OnVisibilityChanged and caught up at the end of Prepare.
    _ui->VisibilityChanged.Connect(*this, [this](bool visible) { OnVisibilityChanged(visible); });
    base::Forget(Prepare());
}

base::Task<> SkinUIPanel::Prepare() {
    co_await _loaded->Prepare(WantedBeforeTheFirstShow());
    // Has to be set before the catch-up call below, since OnVisibilityChanged turns back every
    // show while this is false.
    _prepared = true;
    if (_uiLife.expired()) {
        co_return; // the story ended, and its window with it, while the screen loaded; the screen goes too
    }
    // A show that came first, such as the one that made the screen (it starts the screen a frame later), is caught
    // up now.
    if (_ui->IsVisible()) {
        OnVisibilityChanged(true);
    }
}

std::vector<CustomizationAssets::Wanted> SkinUIPanel::WantedBeforeTheFirstShow() const {
    std::vector<CustomizationAssets::Wanted> wanted{
        {_skinTypeElementTemplate.toStdString(), assets::Template::StaticKind},
        {_skinElementTemplate.toStdString(), assets::Template::StaticKind}};
    const auto& config = *_server->Config();
    const auto* story = config.stories.TryGet(_session->ActiveStoryId());
    // Without an active story there are no characters to pick icons for, so just the two templates
    // are loaded ahead.
    if (story == nullptr) {
        return wanted;
    }
    // A set, because skins share type icons: three skins of one type with different images give
    // four entries, not six.
    std::set<std::string> icons;
    for (const auto& [id, skin] : config.skins) {
        if (std::ranges::find(story->characters, skin.characterId) == story->characters.end()) {
            continue;
        }
        icons.insert(skin.image);
        if (const auto* type = config.skinTypes.TryGet(skin.typeId)) {
            icons.insert(type->image);
        }
    }
    for (const std::string& icon : icons) {
        wanted.emplace_back(icon, assets::Sprite::StaticKind);
    }
    return wanted;
}

// Hiding leaves the tabs, tiles and selection in place, which is what lets a later show for the
// same character go on where it stopped. It also ends an open confirmation, so the next show
// begins at the customisation panel.
void SkinUIPanel::OnVisibilityChanged(bool visible) {
    if (!visible) {
        SetVisible(_confirmationPanel->Object(), false);
        SetVisible(_customizationPanel, false);
        DropPreviews();
        return;
    }
    if (!_prepared) {
        return; // out of sight until what it shows first has loaded, so it never shows half built
    }
    SetVisible(_customizationPanel, true);
    const std::string characterId = _engine->Engine()->GetVariables().GetText(CharacterVariable);
    // A show for the character on the screen keeps it as it was left; another character gets a screen of its own.
    if (_isSkinsLoad && characterId == _nextCharacter.value_or(_characterId)) {
        // The tile left selected is tried on again, as it was when the room was left.
        if (_selectedSkinId && !_building) {
            // Goes to the server directly: SelectSkin would return at once, because this id is
            // still the selected one.
            base::Forget(_server->SelectSkin(*_selectedSkinId, _characterId));
        }
        return;
    }
    _isSkinsLoad = true;
    base::Forget(Show(characterId));
}

// Skips the checks of OnVisibilityChanged, so it rebuilds even when the variable names the
// character already on the screen.
void SkinUIPanel::ShowFromVariable() {
    base::Forget(Show(_engine->Engine()->GetVariables().GetText(CharacterVariable)));
}

base::Task<> SkinUIPanel::Show(std::string characterId) {
    // There is one waiting place, so the latest request wins: if B and then C are asked for while
    // A builds, C follows A and B is dropped. A caller that finds a build running gets its task
    // back before its own character is built.
    _nextCharacter = std::move(characterId);
    if (_building) {
        co_return; // the running build takes it up when it ends
    }
    _building = true;
    try {
        while (_nextCharacter) {
            // Emptied before the build starts, so that a value found here afterwards is a new
            // request made during the build.
            std::string next = std::move(*_nextCharacter);
            _nextCharacter.reset();
            co_await Build(std::move(next));
        }
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (...) {
        // Both fields are cleared after a failure; a flag left set would make every later Show
        // return without building.
        _building = false;
        _nextCharacter.reset();
        throw;
    }
    _building = false;
}

base::Task<> SkinUIPanel::Build(std::string characterId) {
    ReturnSkinUIElementsToPool();
    // Must be cleared for a new character. SelectSkinType does nothing for the type already
    // selected, so two characters with the same first type would otherwise leave the second
    // without tiles.
    _selectedSkinTypeId.reset();
    _selectedSkinId.reset();
    _characterId = std::move(characterId);
    _skinsByType = model::GetSkinsMappedOnSkinTypeByCharacter(*_server->Config(), _characterId);
    co_await InitSkinTypes();
    if (!_subscribed) {
        // One subscription serves every build: the marks follow the tiles on show, whatever character they are of.
        _subscribed = true;
        _server->Subscribe<rules::SkinAppliedEvent>(
            *this, [this](rules::SkinAppliedEvent& event) { ApplySkinUI(event.skinId); });
    }
    // Raised after the tabs and the first type's tiles are in place.
    base::Forget(_uiService->CustomizationWindowShownRaiseEvent());
}

std::vector<const protomodel::skin::SkinTypeConfig*> SkinUIPanel::TypesByPriority() const {
    std::vector<const protomodel::skin::SkinTypeConfig*> types;
    for (const auto& [type, skins] : _skinsByType) {
        types.push_back(type);
    }
    // Lower priority values come first, and the stable sort keeps the map's order among equals:
    // priorities 2, 1, 1 become 1, 1, 2 with the two ones in their earlier order.
    std::ranges::stable_sort(types, {}, &protomodel::skin::SkinTypeConfig::priority);
    return types;
}

base::Task<> SkinUIPanel::InitSkinTypes() {
    const auto types = TypesByPriority();
    std::vector<base::Task<>> making;
    for (const auto* type : types) {
        // Tabs made for earlier characters are used again. If the new character has types a and b
        // and a tab for a exists, just b is made.
        if (FindTab(type->id) == nullptr) {
            making.push_back(InitSkinType(*type));
        }
    }
    if (!making.empty()) {
        // Tabs are added to _skinTypes as they finish, so that list has no useful order; the order
        // on screen is set below.
        co_await base::WhenAll(std::move(making));
    }
    // Only the character's own types show, in priority order; tabs of earlier characters wait hidden.
    for (const auto& [typeId, tab] : _skinTypes) {
        const bool own = std::ranges::any_of(types, [&](const auto* type) { return type->id == typeId; });
        SetVisible(tab->Object(), own);
    }
    // Moving the tabs to the end one by one in priority order leaves them in that order, behind
    // the hidden ones.
    for (const auto* type : types) {
        if (SkinTypeUIElement* tab = FindTab(type->id); tab != nullptr && tab->Object() != nullptr) {
            MoveToLast(tab->Object());
        }
    }
    co_await SelectFirstSkinType();
}

// Takes the type by value, so the coroutine keeps its own copy over the waits. A missing template
// costs one tab, but a template without the component throws and fails the build.
base::Task<> SkinUIPanel::InitSkinType(protomodel::skin::SkinTypeConfig type) {
    QQuickItem* instance = co_await InstantiateTab();
    if (instance == nullptr) {
        co_return; // that type goes without a tab; the others are still made
    }
    _assetUnloader->AttachInstance(instance);
    auto* tab = scene::FindComponent<SkinTypeUIElement>(instance);
    if (tab == nullptr) {
        throw std::runtime_error("Failed to find SkinTypeUIElement in " + _skinTypeElementTemplate.toStdString());
    }
    // Copied out first, because the type is moved into the tab's Init below.
    const std::string id = type.id;
    co_await tab->Init(
        std::move(type), [this](const std::string& typeId) { OnSkinTypeChanged(typeId); }, _loaded);
    // Listed after its Init has finished, so FindTab does not hand out a tab that is still
    // loading.
    _skinTypes.emplace_back(id, tab);
}

base::Task<QQuickItem*> SkinUIPanel::InstantiateTab() {
    std::shared_ptr<assets::Template> tabTemplate;
    try {
        tabTemplate = co_await LoadTemplate(_skinTypeElementTemplate);
    } catch (const base::OperationCancelled&) {
        // Cancellation is passed on and must not be mistaken for a template that failed to load,
        // which gives null.
        throw;
    } catch (const std::exception&) {
        co_return nullptr;
    }
    co_return OwnerScene()->Instantiate(tabTemplate->Component(), _skinTypesContainer);
}

SkinTypeUIElement* SkinUIPanel::FindTab(const std::string& typeId) const {
    const auto found = std::ranges::find(_skinTypes, typeId, &std::pair<std::string, SkinTypeUIElement*>::first);
    return found == _skinTypes.end() ? nullptr : found->second;
}

// Takes the first type by priority that has a tab. If none has one, nothing is selected and no
// tiles are made.
base::Task<> SkinUIPanel::SelectFirstSkinType() {
    for (const auto* type : TypesByPriority()) {
        if (FindTab(type->id) != nullptr) {
            co_await SelectSkinType(type->id);
            co_return;
        }
    }
}

void SkinUIPanel::OnSkinTypeChanged(const std::string& typeId) {
    // A change reported while another type is being selected, its tile loading included, is
    // dropped and not queued.
    if (_typeSelecting) {
        return;
    }
    base::Forget(SelectSkinType(typeId));
}

base::Task<> SkinUIPanel::SelectSkinType(std::string typeId) {
    if (_selectedSkinTypeId == typeId) {
        co_return;
    }
    if (FindTab(typeId) == nullptr) {
        throw std::runtime_error("Failed to find with id " + typeId);
    }
    _typeSelecting = true;
    try {
        // Runs over hidden tabs as well, so a tab kept from an earlier character does not stay
        // selected.
        for (const auto& [id, tab] : _skinTypes) {
            tab->SetSelect(id == typeId);
        }
        // Set before SelectAppliedSkin, which reads it to find the applied skin. That call in turn
        // needs the new tiles, as it marks those on show.
        _selectedSkinTypeId = typeId;
        co_await RecreateSkins(typeId);
        SelectAppliedSkin();
        base::Forget(_server->SelectSkinCategory(typeId, _characterId));
    } catch (const base::OperationCancelled&) {
        throw;
    } catch (...) {
        // Left set after a failure, this flag would make OnSkinTypeChanged ignore all further
        // tabs.
        _typeSelecting = false;
        throw;
    }
    _typeSelecting = false;
}

base::Task<> SkinUIPanel::RecreateSkins(std::string typeId) {
    const auto& config = *_server->Config();
    const auto& type = config.skinTypes.At(typeId);
    const auto* listed = _skinsByType.Find(type);
    if (listed == nullptr) {
        throw std::out_of_range("the character " + _characterId + " has no skins of the type " + typeId);
    }
    std::vector<const protomodel::skin::SkinConfig*> skins = *listed;
    std::ranges::stable_sort(skins, {}, &protomodel::skin::SkinConfig::order);
    // The old tiles go back before new ones are asked for, so CreateSkinUIElement can take them
    // from the pool.
    ReturnSkinUIElementsToPool();

    std::vector<protomodel::skin::SkinConfig> ordered;
    // The applied skin leads and the rest follow by their order value: with A, B, C at 1, 2, 3 and
    // C applied, the tiles read C, A, B.
    const protomodel::skin::SkinConfig* applied = AppliedSkin(typeId);
    if (applied != nullptr) {
        ordered.push_back(*applied);
    }
    for (const auto* skin : skins) {
        if (applied == nullptr || skin->id != applied->id) {
            ordered.push_back(*skin);
        }
    }
    // Each creation hands back its own tile: one that fails ends this wait while the others may still be loading.
    std::vector<base::Task<SkinUIElement*>> making;
    making.reserve(ordered.size());
    for (auto& skin : ordered) {
        making.push_back(CreateSkinUIElement(std::move(skin)));
    }
    const std::vector<SkinUIElement*> made = co_await base::WhenAll(std::move(making));
    // Instances arrive in any order; the tiles stand in the order their creation began.
    for (SkinUIElement* tile : made) {
        if (tile->Object() != nullptr) {
            MoveToLast(tile->Object());
        }
    }
}

// Tiles are hidden and kept, not destroyed. With five in the pool, a type of three skins uses
// three and leaves two hidden; a type of seven uses the five and creates two.
void SkinUIPanel::ReturnSkinUIElementsToPool() {
    for (const auto& [id, tile] : _skinUIElements) {
        SetVisible(tile->Object(), false);
        _skinUIElementsPool.push_back(tile);
    }
    _skinUIElements.clear();
}

// Takes a pooled tile or makes a new one, then loads the skin into it. The result is returned as
// well as stored, so RecreateSkins can order the tiles by request and not by arrival.
base::Task<SkinUIElement*> SkinUIPanel::CreateSkinUIElement(protomodel::skin::SkinConfig skin) {
    SkinUIElement* tile = nullptr;
    if (!_skinUIElementsPool.empty()) {
        tile = _skinUIElementsPool.back();
        _skinUIElementsPool.pop_back();
        SetVisible(tile->Object(), true);
        MoveToLast(tile->Object());
    } else {
        auto tileTemplate = co_await LoadTemplate(_skinElementTemplate);
        QQuickItem* instance = OwnerScene()->Instantiate(tileTemplate->Component(), _skinElementsContainer);
        if (instance == nullptr) {
            throw std::runtime_error("Failed to instantiate " + _skinElementTemplate.toStdString());
        }
        MoveToLast(instance);
        _assetUnloader->AttachInstance(instance);
        tile = scene::FindComponent<SkinUIElement>(instance);
        if (tile == nullptr) {
            throw std::runtime_error("Failed to find SkinUIElement in " + _skinElementTemplate.toStdString());
        }
    }
    tile->SetSelect(skin.id == _selectedSkinId);
    // A pooled tile may still carry the mark of the skin it showed before; ApplySkinUI sets the
    // marks anew once the tiles are there.
    tile->SetApplied(false);
    const std::string id = skin.id;
    co_await tile->Init(
        std::move(skin), [this](const std::string& skinId) { OnSkinSelected(skinId); }, _loaded);
    // Entered after Init, so the loops that select and mark tiles skip one that is still loading.
    _skinUIElements[id] = tile;
    co_return tile;
}

base::Task<std::shared_ptr<assets::Template>> SkinUIPanel::LoadTemplate(QString address) {
    // The cast is not checked at run time; it relies on the kind passed to Load.
    co_return std::static_pointer_cast<assets::Template>(
        co_await _loaded->Load(address.toStdString(), assets::Template::StaticKind));
}

void SkinUIPanel::OnSkinSelected(const std::string& skinId) {
    base::Forget(SelectSkin(skinId));
}

base::Task<> SkinUIPanel::SelectSkin(std::string skinId) {
    if (_selectedSkinId == skinId) {
        co_return;
    }
    // The server comes first: if the call throws, the tiles, the stored selection and the button
    // stay as they were.
    co_await _server->SelectSkin(skinId, _characterId);
    for (const auto& [id, tile] : _skinUIElements) {
        tile->SetSelect(id == skinId);
    }
    _selectedSkinId = skinId;
    _selectButton->Set(skinId);
}

const protomodel::skin::SkinConfig* SkinUIPanel::AppliedSkin(const std::string& typeId) const {
    return FindAppliedSkin(*_server->Config(), *_server->Profile(), _characterId, typeId);
}

void SkinUIPanel::SelectAppliedSkin() {
    const protomodel::skin::SkinConfig* applied = _selectedSkinTypeId ? AppliedSkin(*_selectedSkinTypeId) : nullptr;
    // With no applied skin, the selected skin and the select button are left as they are.
    if (applied == nullptr) {
        return;
    }
    // Not waited for, so the applied mark below can appear before the server has answered the
    // selection.
    base::Forget(SelectSkin(applied->id));
    ApplySkinUI(applied->id);
}

void SkinUIPanel::ApplySkinUI(const std::string& skinId) {
    // Marks at most one tile. An id that has no tile on show takes the mark off all of them.
    for (const auto& [id, tile] : _skinUIElements) {
        tile->SetApplied(id == skinId);
    }
}

void SkinUIPanel::OnContinueButtonClicked() {
    SetVisible(_customizationPanel, false);
    _confirmationPanel->Show(
        _uiService, [this] { OnCancelApplyingSkins(); }, [this] { OnSkinAppliyngComfirmed(); });
}

// Goes back to the tiles as they were left; nothing is sent to the server.
void SkinUIPanel::OnCancelApplyingSkins() {
    SetVisible(_customizationPanel, true);
    SetVisible(_confirmationPanel->Object(), false);
}

void SkinUIPanel::DropPreviews() {
    // Only what the character wears leaves the room: a look tried on and not bought stays behind.
    if (_selectedSkinTypeId && !_characterId.empty()) {
        base::Forget(_server->SelectSkinCategory(*_selectedSkinTypeId, _characterId));
    }
}

void SkinUIPanel::OnSkinAppliyngComfirmed() {
    DropPreviews();
    // The script sends the story to its customizationEnd label. Neither it nor the event below is
    // waited for, so the confirmation closes at once; the customisation panel was hidden when the
    // confirmation opened.
    base::Forget(_engine->Engine()->RunScript(ScriptName, ScriptText));
    base::Forget(_uiService->CustomizationWindowHiddenRaiseEvent());
    SetVisible(_confirmationPanel->Object(), false);
}

} // namespace menus
