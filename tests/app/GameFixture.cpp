/*
 * Drives the whole game inside a test, from start-up through the menu and story to shutdown, by
 * stepping frames and sending real mouse clicks. Start builds the platform and game over a
 * temporary data folder, then fills the state machine and start-up view pointers that the later
 * helpers poll. Stop takes these down again but leaves the folder, so another Start continues from
 * the same saves. Waiting goes through RunUntil, which pumps events, queued work and frames until
 * a condition holds or time runs out. The remaining helpers read back what the run left: printed
 * text, held assets and stored files.
 */
#include "GameFixture.h"

#include "app/QmlTypes.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "base/MainLoop.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/SpriteImageProvider.h"
#include "platform/scene/Button.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Window.h"
#include "platform/script/Engine.h"
#include "rules/server/IServer.h"
#include "story/IScriptEngineHost.h"
#include "story/answers/AnswerButton.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace app::testing {

using core::StateID;

// A file that cannot be opened adds no bytes to the stream, so a missing file and an empty one
// both give an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

namespace {

// True means that the click was sent, not that the button acted on it. The event goes to the
// window at a point, so whatever lies on top there receives it.
bool Click(scene::Window& window, scene::Button& button) {
    if (!button.isVisible() || !button.IsInteractable()) {
        return false;
    }
    // A player taps what the screen shows: a window that has just come up is laid out and drawn first, as its
    // positioners place their items only when it is drawn.
    window.Grab();
    // Drawing can change the button's state, so the first check may no longer hold.
    if (!button.isVisible() || !button.IsInteractable()) {
        return false;
    }
    // The centre is taken after the draw, when the position is settled. A 200 by 80 button has its
    // local centre at (100, 40), which is then mapped to scene coordinates.
    const QPointF centre = button.mapToScene(QPointF(button.width() / 2, button.height() / 2));
    QTest::mouseClick(&window.Native(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

} // namespace

GameFixture::GameFixture() {
    // The function-local static makes the registration run once per process, though each test
    // constructs its own fixture.
    static const bool registered = [] {
        RegisterQmlTypes();
        return true;
    }();
    (void)registered;
    contentRoot = ContentRoot();
}

GameFixture::~GameFixture() {
    Stop();
}

void GameFixture::Start(const std::function<void(backend::SandboxBackend&)>& configure) {
    terms = localization::LocalizationManager::Load(contentRoot, dataFolder.path());
    // The translator reads the member on each call, so after a second Start it uses the newly
    // loaded manager.
    GetScene().SetTranslator(
        [this](const QString& term, const QStringList& values) { return terms->Text(term, values); });
    // As the program does: every text follows a change of language.
    QObject::connect(terms.get(), &localization::LocalizationManager::LanguageChanged, &GetScene(),
                     &scene::Scene::RefreshTerms);
    game = std::make_unique<Game>();
    auto assetSystem =
        std::make_shared<assets::AssetSystem>(assets::ContentManifest::Load(contentRoot), &GetScene().Engine());
    // The window outlives the games of a test: each serves its own pictures to the window's templates.
    GetScene().Engine().removeImageProvider(QLatin1String(assets::SpriteImageProvider::kProviderName));
    // This must come before the pointer is moved into the platform on the next line.
    assetSystem->ServeSprites(GetScene().Engine());
    game->platform = MakeLocalPlatform(*window, std::move(assetSystem), terms, DataPath());
    if (configure) {
        configure(*game->platform.backend);
    }
    // The start-up runs on without being awaited. The wait below pumps it until the container
    // exists, and only then can the machine and the view be resolved.
    base::Forget(StartGame(*game));
    ASSERT_TRUE(RunUntil([this] { return game->container != nullptr; }));
    machine = game->container->Resolve<core::GameStateMachine>();
    startView = game->container->Resolve<core::LoadingView>().get();
}

// Nothing here dereferences the game or the machine, so the destructor can call this again after a
// test has already stopped the game.
void GameFixture::Stop() {
    RunUntil([] { return !base::DurableFile::IsWriting(); });
    // The game never ends its scene; here the screens go first, with whatever they still load, so that nothing of
    // theirs outlives the services they were given. A screen still coming in lands after the first pass.
    for (int pass = 0; pass < 10; ++pass) {
        bool empty = true;
        for (auto layer : {scene::Layer::Screens, scene::Layer::Windows, scene::Layer::Loading}) {
            // childItems() returns a list by value, so destroying items does not disturb the loop.
            for (QQuickItem* item : GetCanvas().LayerItem(layer)->childItems()) {
                GetScene().Destroy(item);
                empty = false;
            }
        }
        if (empty) {
            break;
        }
        // A condition that never holds turns RunUntil into a plain 50 ms wait that keeps frames
        // running, giving late screens time to land before the next pass.
        RunUntil([] { return false; }, 50);
    }
    Step();
    // A raw pointer to a view on the scene, cleared so that it does not outlast the screens
    // destroyed above.
    startView = nullptr;
    machine.reset();
    game.reset();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
    }
}

// The condition is tested before the deadline, so one that already holds returns true without a
// single step. The deadline is looked at only between rounds, so a call can overrun by one round.
bool GameFixture::RunUntil(const std::function<bool()>& condition, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(2));
        Step();
    }
    return true;
}

bool GameFixture::RunToFirstScreen() {
    // In turn: on a busy machine the saves may take longer than the fade.
    return RunUntil([this] { return machine->State() != StateID::Root && startView->IsFading(); }) &&
           RunUntil([] { return !base::DurableFile::IsWriting(); });
}

bool GameFixture::StartAtTheMenu() {
    Start();
    if (!RunToFirstScreen()) {
        return false;
    }
    // The second run reads the saves that the first one wrote to the shared folder, and it must
    // come up in the menu for this to succeed.
    Stop();
    Start();
    return RunToFirstScreen() && machine->State() == StateID::RootMenu &&
           RunUntil([this] { return !startView->IsFading(); });
}

bool GameFixture::ShowsButton(const QString& term) {
    for (auto* button : GetCanvas().findChildren<scene::Button*>()) {
        if (button->Term() == term && button->isVisible() && button->IsInteractable()) {
            return true;
        }
    }
    return false;
}

bool GameFixture::TapButton(const QString& term) {
    for (auto* button : GetCanvas().findChildren<scene::Button*>()) {
        // A button with the right term that is hidden or not interactable is passed over, and the
        // search goes on to the next one.
        if (button->Term() == term && Click(*window, *button)) {
            return true;
        }
    }
    return false;
}

std::string GameFixture::PrintedLine() const {
    auto host = game->container->Resolve<story::IScriptEngineHost>();
    script::Engine* engine = host->Engine();
    if (engine == nullptr) {
        return {};
    }
    // Dialogue is asked first, so its text wins when both printers show some.
    for (const char* printer : {"Dialogue", "Narrator"}) {
        if (const auto* shown = engine->Printers().Find(printer); shown && !shown->Text().text.empty()) {
            return shown->Text().text;
        }
    }
    return {};
}

bool GameFixture::EnterStory() {
    // The start-up view takes every tap until it has faded out, and the menu ignores taps while it comes in: the
    // player taps again.
    if (!RunUntil([this] { return !startView->IsFading(); })) {
        return false;
    }
    // At most 20 attempts. A sent click gets up to 20 frames to change the state, and a missing
    // button costs a 100 ms wait. Running out is not reported here: the final wait decides the
    // result.
    for (int tap = 0; tap < 20 && machine->State() == StateID::RootMenu; ++tap) {
        if (TapButton(QStringLiteral("UI/Play"))) {
            for (int frame = 0; frame < 20 && machine->State() == StateID::RootMenu; ++frame) {
                Step();
            }
        } else {
            RunUntil([] { return false; }, 100);
        }
    }
    return RunUntil([this] { return machine->State() == StateID::RootStory && !PrintedLine().empty(); });
}

// The order matters: a name prompt or a visible answer is handled before the stage tap, which is
// the fallback when neither took a click.
void GameFixture::PlayOn() {
    if (TapButton(QStringLiteral("Story/Name_Input_Confirm"))) {
        return;
    }
    for (auto* answer : GetCanvas().findChildren<story::AnswerButton*>()) {
        // The answer object hangs under the visual item, so visibility is checked on its parent
        // and the clickable button is searched for within that parent.
        auto* item = qobject_cast<QQuickItem*>(answer->parent());
        if (item == nullptr || !item->isVisible()) {
            continue;
        }
        for (auto* button : item->findChildren<scene::Button*>()) {
            if (Click(*window, *button)) {
                return;
            }
        }
    }
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {},
                      QPoint(window->Native().width() / 2, window->Native().height() * 2 / 3));
}

bool GameFixture::LeaveStory() {
    // The condition itself clicks. It returns true on the first click sent, which ends the wait,
    // so the button is clicked once.
    return RunUntil([this] {
               for (auto* button : GetCanvas().findChildren<scene::Button*>()) {
                   if (button->objectName() == QStringLiteral("returnBack") && Click(*window, *button)) {
                       return true;
                   }
               }
               return false;
           }) &&
           RunUntil([this] {
               return machine->State() == StateID::RootMenu && ShowsButton(QStringLiteral("UI/Play")) &&
                      !base::DurableFile::IsWriting();
           });
}

void GameFixture::PlayRound(int moves) {
    ASSERT_TRUE(EnterStory()) << "the story did not open";
    for (int move = 0; move < moves; ++move) {
        PlayOn();
        // Each move is followed by 12 frames, so 5 moves step 60 frames.
        for (int frame = 0; frame < 12; ++frame) {
            Step();
        }
    }
    ASSERT_TRUE(LeaveStory()) << "the menu did not come back";
}

std::map<std::string, int> GameFixture::HeldAssets() const {
    // What an episode preloads stays loaded for the rest of the run, each preload adding a holder of its own: only
    // whether such an asset is held counts.
    std::set<std::string> episodeLabels;
    for (const auto& [episodeId, episode] : game->container->Resolve<rules::IServer>()->Config()->episodes) {
        episodeLabels.insert(episodeId);
        // An episode with the id "Ep1" contributes the labels "Ep1" and "Ep1Init".
        episodeLabels.insert(episodeId + "Init");
    }
    std::map<std::string, int> held;
    const assets::AssetSystem& system = *game->platform.assets;
    for (const auto& entry : system.Manifest().Entries()) {
        if (const int count = system.ReferenceCount(entry.address); count > 0) {
            const bool preloaded = std::any_of(entry.labels.begin(), entry.labels.end(),
                                               [&](const std::string& label) { return episodeLabels.contains(label); });
            // With a count of 3, an asset carrying an episode label is recorded as 1 and any other
            // as 3. Assets with no holders are left out, so maps taken at two moments can be
            // compared directly.
            held[entry.address] = preloaded ? 1 : count;
        }
    }
    return held;
}

// The temporary folder belongs to the fixture, so it lasts across Stop and Start and goes when the
// test ends.
std::filesystem::path GameFixture::DataPath() const {
    return dataFolder.path().toStdString();
}

protomodel::player::Profile GameFixture::StoredProfile() const {
    return protomodel::player::Profile::Decode(ReadFile(DataPath() / "LocalProfile.bytes"));
}

std::map<std::string, std::string> GameFixture::StoredFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath())) {
        if (entry.is_regular_file()) {
            // Keys are relative to the data folder, such as "LocalProfile.bytes", so they do not
            // depend on the temporary folder's name.
            files[std::filesystem::relative(entry.path(), DataPath()).string()] = ReadFile(entry.path());
        }
    }
    return files;
}

} // namespace app::testing
