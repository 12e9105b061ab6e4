/*
 * Builds the story's stage from the content's templates and gives the engine views for its
 * printers, answer panels, windows and actors. The view classes here hold guarded pointers to
 * scene objects, which may go before the views do, and destroy the objects that are left. Actors
 * are made by one ActorStage fitted to the background layer, with backgrounds and character
 * settings looked up in the stage file. Taps reach the engine and speaking characters come forward
 * only while SetEngine has given the stage an engine. The destructor takes these parts down in a
 * fixed order, because callbacks and camera moves use the actors' stage.
 */
#include "story/stage/QuickStage.h"

#include "base/Log.h"
#include "platform/assets/Template.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "story/actors/ActorStage.h"
#include "story/actors/SwitchingBackground.h"
#include "story/actors/Tween.h"
#include "story/answers/AnswerButton.h"
#include "story/answers/AnswerPanel.h"
#include "story/input/VariableInputPanel.h"
#include "story/input/VariableInputWindow.h"
#include "story/stage/PrinterPanel.h"
#include "story/stage/RelativeCharactersPlacement.h"
#include "story/stage/StageAudio.h"
#include "story/stage/StageFile.h"
#include "story/stage/StoryStageView.h"

#include <QQuickWindow>
#include <algorithm>
#include <stdexcept>

namespace story {

namespace {

/// A printer made from its template; it goes with its object.
class QuickPrinterView final : public script::IPrinterView {
public:
    QuickPrinterView(scene::Scene& scene, QQuickItem* object, PrinterPanel& panel)
        : _scene(scene), _object(object), _panel(&panel) {
        // A new printer stays hidden until SetVisible shows it.
        _panel->SetVisible(false);
    }
    ~QuickPrinterView() override {
        if (_object) {
            _scene.Destroy(_object.data());
        }
    }
    void SetVisible(bool visible) override {
        if (_panel) {
            _panel->SetVisible(visible);
        }
    }
    void SetText(const script::PrintedText& text) override {
        if (_panel) {
            _panel->SetLine(QString::fromStdString(text.author), QString::fromStdString(text.text));
        }
    }
    void SetRevealed(std::size_t characters) override {
        if (_panel) {
            _panel->SetRevealed(characters);
        }
    }

private:
    scene::Scene& _scene;
    QPointer<QQuickItem> _object;
    QPointer<PrinterPanel> _panel;
};

/// An answer panel made from its template, whose buttons are made from theirs.
class QuickChoicePanel final : public script::ChoicePanel {
public:
    QuickChoicePanel(QuickStage& stage, QQuickItem* object, AnswerPanel& panel)
        : _stage(stage), _object(object), _panel(&panel) {
        _object->setVisible(false);
        panel.Attach(*this);
    }
    ~QuickChoicePanel() override {
        // The choices go first, while the panel and the object they were made for still stand.
        ClearChoices();
        if (_object) {
            _stage.GetScene().Destroy(_object.data());
        }
    }

protected:
    std::unique_ptr<script::ChoiceButton> CreateButton(const script::ChoiceOption& option) override {
        // An option that names no button template gets the panel's own.
        const std::string address =
            option.buttonTemplate.empty() ? _panel->ButtonTemplate().toStdString() : option.buttonTemplate;
        QQuickItem* object = _stage.Make(address, _panel->Container());
        auto* button = object ? _stage.ComponentOn<AnswerButton>(object) : nullptr;
        // Two cases end here: no template at that address, or a template whose object has no
        // AnswerButton. In the second the object already exists, so it is destroyed before the
        // error leaves.
        if (button == nullptr) {
            if (object != nullptr) {
                _stage.GetScene().Destroy(object);
            }
            throw std::runtime_error("the story's content has no answer button \"" + address + "\"");
        }
        auto choice = std::make_unique<AnswerChoice>(_stage.GetScene(), *button, *_panel, object);
        // The button gets a plain pointer to the choice, while the caller owns the choice itself.
        button->Bind(choice.get(), option);
        return choice;
    }
    void OnVisibilityChanged(bool visible) override {
        if (_object) {
            _object->setVisible(visible);
        }
        if (_panel) {
            _panel->SetShown(visible);
        }
    }

private:
    QuickStage& _stage;
    QPointer<QQuickItem> _object;
    QPointer<AnswerPanel> _panel;
};

/// A window of the story's content that scripts show and hide by name.
class QuickWindow final : public script::ManagedUI {
public:
    QuickWindow(scene::Scene& scene, QQuickItem* object) : _scene(scene), _object(object) {
        // Hidden until the engine turns its visibility on.
        _object->setVisible(false);
    }
    ~QuickWindow() override {
        if (_object) {
            _scene.Destroy(_object.data());
        }
    }

protected:
    void OnVisibilityChanged(bool visible) override {
        if (_object) {
            _object->setVisible(visible);
        }
    }

private:
    scene::Scene& _scene;
    QPointer<QQuickItem> _object;
};

} // namespace

QuickStage::QuickStage(scene::Scene& scene, scene::Canvas& canvas, base::Container& container, TemplateLookup templates,
                       std::unique_ptr<StageAudio> audio, assets::AssetSystem& assets,
                       std::shared_ptr<const StageFile> stageFile)
    : _scene(scene), _container(container), _templates(std::move(templates)), _stageFile(std::move(stageFile)),
      _audio(std::move(audio)) {
    assets::Template* stage = _templates(StageTemplate);
    if (stage == nullptr) {
        throw std::runtime_error("the story's content has no stage template \"StoryStage\"");
    }
    _root = _scene.Instantiate(stage->Component(), canvas.LayerItem(scene::Layer::Screens), _container);
    canvas.Place(_root, scene::Layer::Screens);
    _view = ComponentOn<StoryStageView>(_root);
    if (_view == nullptr) {
        throw std::runtime_error("the stage template \"StoryStage\" has no StoryStageView");
    }
    // The engine is looked up at each tap, so taps before SetEngine, or after it was given null,
    // do nothing.
    _view->OnTap([this] {
        if (_engine != nullptr) {
            _engine->Input().Continue();
        }
    });
    QQuickItem& layer = _view->Backgrounds();
    _actors = std::make_unique<ActorStage>(_scene, assets, &_container);
    _actors->setObjectName(QStringLiteral("actors"));
    _actors->setParentItem(&layer);
    // Up to 9:16 the width is fixed at 6.75 units, beyond that the height at 12. A layer of 1080
    // by 2400 compares 17280 with 21600 and is 6.75 units wide and 15 high; one of 1536 by 2048
    // compares 24576 with 18432 and is 12 units high and 9 wide.
    const auto fit = [this, &layer] {
        _actors->setSize(layer.size());
        if (layer.width() * 16 > layer.height() * 9) {
            _actors->SetUnitsHigh(StageUnitsHigh);
        } else {
            _actors->SetUnitsWide(StageUnitsWide);
        }
    };
    // With the actors' stage as context, both connections end when it is destroyed, so `fit` never
    // runs without it.
    QObject::connect(&layer, &QQuickItem::widthChanged, _actors.get(), fit);
    QObject::connect(&layer, &QQuickItem::heightChanged, _actors.get(), fit);
    // The signals report later changes only, so the size the layer has now is applied by hand.
    fit();
}

void QuickStage::SetStartPositions() {
    for (auto* placement : _root->findChildren<RelativeCharactersPlacement*>()) {
        placement->SetStartPositions();
    }
}

QuickStage::~QuickStage() {
    // A camera move still under way writes to the actors' stage, and so does the speaking handler;
    // both are ended before that stage goes, and the template's root goes last.
    CancelBoundCoroutines();
    _speakers.reset();
    _actors.reset();
    if (_root) {
        _scene.Destroy(_root.data());
    }
}

script::IAudio& QuickStage::Audio() {
    return *_audio;
}

// Looks the template up without waiting, so one that is not loaded yet counts as missing and gives
// null.
QQuickItem* QuickStage::Make(std::string_view address, QQuickItem& parent) {
    assets::Template* found = _templates(address);
    if (found == nullptr) {
        return nullptr;
    }
    return _scene.Instantiate(found->Component(), &parent, _container);
}

// Takes the component that sits on exactly this item; one on a child item does not count. Null
// when there is none.
template <typename T> T* QuickStage::ComponentOn(QQuickItem* object) const {
    for (T* component : _scene.FindObjectsOfType<T>(true)) {
        if (component->Object() == object) {
            return component;
        }
    }
    return nullptr;
}

void QuickStage::SetEngine(script::Engine* engine) {
    _engine = engine;
    // Dropping the listener ends the subscription without touching an engine that may already be gone.
    _speakers.reset();
    if (engine == nullptr) {
        return;
    }
    // Each engine gets a fresh listener, so the characters of an earlier engine no longer change
    // the order of the figures.
    _speakers = std::make_unique<base::Listener>();
    engine->Characters().SpeakingChanged.Connect(*_speakers, [this](const std::string& id, bool speaking) {
        // Figures stand close together on a phone; the one who speaks is never behind another.
        if (speaking) {
            _actors->BringToFront(id, script::ActorConfig::Kind::Character);
        }
    });
}

// Null when no template has this name or its object carries no PrinterPanel.
std::unique_ptr<script::IPrinterView> QuickStage::CreatePrinter(std::string_view name) {
    QQuickItem* object = Make(name, _view->UI());
    auto* panel = object ? ComponentOn<PrinterPanel>(object) : nullptr;
    if (panel == nullptr) {
        return nullptr;
    }
    return std::make_unique<QuickPrinterView>(_scene, object, *panel);
}

std::unique_ptr<script::ChoicePanel> QuickStage::CreateChoicePanel(std::string_view name) {
    QQuickItem* object = Make(name, _view->UI());
    auto* panel = object ? ComponentOn<AnswerPanel>(object) : nullptr;
    if (panel == nullptr) {
        return nullptr;
    }
    return std::make_unique<QuickChoicePanel>(*this, object, *panel);
}

// Unlike printers and answer panels, a window needs no particular component: any template the
// lookup finds will do.
std::unique_ptr<script::ManagedUI> QuickStage::CreateUI(std::string_view name) {
    QQuickItem* object = Make(name, _view->UI());
    if (object == nullptr) {
        return nullptr;
    }
    // Over the printers and answers, which the engine may make later; the story's own bar stays above, in reach.
    object->setZ(WindowsOverPrinters);
    // A window whose template holds a text input is the one "@input" can show.
    if (auto* input = ComponentOn<VariableInputPanel>(object)) {
        return std::make_unique<VariableInputWindow>(_scene, object, *input);
    }
    return std::make_unique<QuickWindow>(_scene, object);
}

std::unique_ptr<script::IActorView> QuickStage::CreateActor(script::Engine& engine, std::string_view id,
                                                            const script::ActorConfig& config) {
    const bool background = config.kind == script::ActorConfig::Kind::Background;
    // A background the stage file does not list by id becomes a switching one, which finds its
    // picture by appearance through BackgroundNamed. The callback holds this stage, so the actor
    // must not outlive it. A background listed by id is made below like a character.
    if (background && (_stageFile == nullptr || _stageFile->FindBackground(id) == nullptr)) {
        return std::make_unique<SwitchingBackground>(
            engine, *_actors, [this](std::string_view appearance) { return BackgroundNamed(appearance); });
    }
    ActorSettings settings;
    if (_stageFile != nullptr) {
        settings.emotions = _stageFile->emotions;
        // Backgrounds, and characters the file does not list, keep the default character id.
        if (const StageCharacter* character = background ? nullptr : _stageFile->FindCharacter(id)) {
            settings.characterId = character->characterId;
        }
    }
    return _actors->CreateActor(engine, id, AtScreenDensity(config), std::move(settings));
}

// Gives nothing when there is no stage file or it has no background of this name. The
// configuration starts from defaults and takes only the implementation and resource from the file.
std::optional<script::ActorConfig> QuickStage::BackgroundNamed(std::string_view appearance) const {
    const StageBackground* found = _stageFile != nullptr ? _stageFile->FindBackground(appearance) : nullptr;
    if (found == nullptr) {
        return std::nullopt;
    }
    script::ActorConfig config;
    config.kind = script::ActorConfig::Kind::Background;
    config.implementation = found->implementation;
    config.resource = found->resource;
    return AtScreenDensity(std::move(config));
}

script::ActorConfig QuickStage::AtScreenDensity(script::ActorConfig config) const {
    constexpr double Coarsest = 50;
    constexpr double Finest = 400;
    QQuickWindow* window = _actors->window();
    // Outside a window there is no screen to measure, so the configured density stays.
    if (window == nullptr) {
        return config;
    }
    // Maps a width of one world unit to the scene, which takes in the scaling of the items above,
    // then to device pixels. A unit 60 wide at scale 1 and a pixel ratio of 3 gives 180; a result
    // of 480 would be cut to 400. The density is worked out when a configuration is made, and a
    // later resize does not change it.
    const double screenPixelsPerUnit = _actors->mapRectToScene(QRectF(0, 0, _actors->PixelsPerUnit(), 0)).width() *
                                       window->effectiveDevicePixelRatio();
    config.pixelsPerUnit = std::clamp(screenPixelsPerUnit, Coarsest, Finest);
    return config;
}

base::Task<> QuickStage::Move(script::Vector2 offset, double zoom, script::Transition transition,
                              base::CancellationToken token) {
    // The start is read once, so the steps do not build on each other. Halfway from zoom 1 to 1.5
    // the camera stands at 1.25.
    const script::Vector2 from = _actors->CameraOffset();
    const double fromZoom = _actors->CameraZoom();
    co_await Tween(*this, transition, token, [this, from, fromZoom, offset, zoom](double share) {
        if (_actors) {
            _actors->SetCamera({from.x + (offset.x - from.x) * share, from.y + (offset.y - from.y) * share},
                               fromZoom + (zoom - fromZoom) * share);
        }
    });
}

} // namespace story
