#include "SceneFixture.h"
#include "app/Game.h"
#include "app/QmlTypes.h"
#include "app/WindowApplicationSettings.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "base/MainLoop.h"
#include "base/SystemRandom.h"
#include "base/SystemWallClock.h"
#include "base/TestSupport.h"
#include "core/loading/LoadingView.h"
#include "core/states/GameStateMachine.h"
#include "model/proto/player/profile.pm.h"
#include "platform/assets/AssetSystem.h"
#include "platform/backend/SandboxBackend.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/notifications/SandboxNotifications.h"
#include "platform/scene/Button.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Label.h"
#include "platform/scene/Window.h"
#include "platform/script/Engine.h"
#include "story/IScriptEngineHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace app {
namespace {

using core::StateID;
using ::testing::HasSubstr;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The whole game started as the program starts it, over the real content and a data folder of its own.
class StartUpTest : public scene::testing::SceneFixture {
protected:
    StartUpTest() {
        static const bool registered = [] {
            RegisterQmlTypes();
            return true;
        }();
        (void)registered;
        contentRoot = ContentRoot();
    }

    ~StartUpTest() override { Stop(); }

    /// Starts the game; `configure` may change the backend before anything runs.
    void Start(const std::function<void(backend::SandboxBackend&)>& configure = {}) {
        const std::filesystem::path data = dataFolder.path().toStdString();
        terms = localization::LocalizationManager::Load(contentRoot, dataFolder.path());
        GetScene().SetTranslator(
            [this](const QString& term, const QStringList& values) { return terms->Text(term, values); });
        game = std::make_unique<Game>();
        game->platform = MakeLocalPlatform(
            *window,
            std::make_shared<assets::AssetSystem>(assets::ContentManifest::Load(contentRoot), &GetScene().Engine()),
            terms, data);
        if (configure) {
            configure(*game->platform.backend);
        }
        base::Forget(StartGame(*game));
        ASSERT_TRUE(RunUntil([this] { return game->container != nullptr; }));
        machine = game->container->Resolve<core::GameStateMachine>();
        startView = game->container->Resolve<core::LoadingView>().get();
    }

    void Stop() {
        RunUntil([] { return !base::DurableFile::IsWriting(); });
        // The game never ends its scene; here the screens go first, with whatever they still load, so that
        // nothing of theirs outlives the services they were given.
        for (auto layer : {scene::Layer::Screens, scene::Layer::Windows, scene::Layer::Loading}) {
            for (QQuickItem* item : GetCanvas().LayerItem(layer)->childItems()) {
                GetScene().Destroy(item);
            }
        }
        Step();
        startView = nullptr;
        machine.reset();
        game.reset();
        for (int frame = 0; frame < 3; ++frame) {
            Step();
        }
    }

    /// Runs Qt, the main loop and the frame clock until the condition holds, for at most a few seconds.
    bool RunUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(8000);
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

    /// Until the start-up has run to its end (the first screen is in and the start-up view on its way out) and
    /// the saves behind it have reached the disk.
    bool RunToFirstScreen() {
        return RunUntil([this] {
            return machine->State() != StateID::Root && startView->IsFading() && !base::DurableFile::IsWriting();
        });
    }

    /// A real click at the centre of the visible, tappable button with the term; false when there is none.
    bool TapButton(const QString& term) {
        for (auto* button : GetCanvas().findChildren<scene::Button*>()) {
            if (button->Term() == term && button->isVisible() && button->IsInteractable()) {
                const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
                QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, centre.toPoint());
                return true;
            }
        }
        return false;
    }

    /// The text that the story's engine shows on any of its printers; empty while it shows none.
    std::string PrintedLine() const {
        auto host = game->container->Resolve<story::IScriptEngineHost>();
        script::Engine* engine = host->Engine();
        if (engine == nullptr) {
            return {};
        }
        for (const char* printer : {"Dialogue", "Narrator"}) {
            if (const auto* shown = engine->Printers().Find(printer); shown && !shown->Text().text.empty()) {
                return shown->Text().text;
            }
        }
        return {};
    }

    protomodel::player::Profile StoredProfile() const {
        return protomodel::player::Profile::Decode(
            ReadFile(std::filesystem::path(dataFolder.path().toStdString()) / "LocalProfile.bytes"));
    }

    QString contentRoot;
    QTemporaryDir dataFolder;
    std::shared_ptr<localization::LocalizationManager> terms;
    std::unique_ptr<Game> game;
    std::shared_ptr<core::GameStateMachine> machine;
    core::LoadingView* startView = nullptr;
};

TEST_F(StartUpTest, TheFirstRunOpensTheStoryChoiceAndTheNextRunsOpenTheMenu) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(machine->State(), StateID::ChooseStory);
    ASSERT_TRUE(StoredProfile().info.has_value());
    EXPECT_EQ(StoredProfile().info->sessionCount, 1);
    Stop();

    for (int session = 2; session <= 3; ++session) {
        SCOPED_TRACE(session);
        Start();
        ASSERT_TRUE(RunToFirstScreen());
        EXPECT_EQ(machine->State(), StateID::RootMenu);
        EXPECT_EQ(StoredProfile().info->sessionCount, session);
        Stop();
    }
}

TEST_F(StartUpTest, PlayInTheMenuEntersTheStoryAtItsFirstLine) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    Stop();
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_EQ(machine->State(), StateID::RootMenu);
    // The start-up view takes every tap until it has faded out.
    ASSERT_TRUE(RunUntil([this] { return !startView->IsFading(); }));
    ASSERT_TRUE(RunUntil([this] { return TapButton(QStringLiteral("UI/Play")); }));
    ASSERT_TRUE(RunUntil([this] { return machine->State() == StateID::RootStory && !PrintedLine().empty(); }))
        << "the story did not show its first line";
}

TEST_F(StartUpTest, ABackendThatNeverAnswersDoesNotHoldBackTheFirstScreen) {
    backend::SandboxBackend* silent = nullptr;
    Start([&silent](backend::SandboxBackend& backend) {
        backend.SetReply(backend::SandboxBackend::Operation::Initialize,
                         {.mode = backend::SandboxBackend::Reply::Mode::Silent});
        silent = &backend;
    });
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(machine->State(), StateID::ChooseStory);
    EXPECT_TRUE(silent->PlayerId().empty()) << "nobody signed in: the backend is still starting";
}

TEST_F(StartUpTest, AStartUpThatFailsSaysWhyAndLeavesTheStoredProfileAlone) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    Stop();
    const std::filesystem::path profileFile =
        std::filesystem::path(dataFolder.path().toStdString()) / "LocalProfile.bytes";
    const std::string storedBefore = ReadFile(profileFile);

    // The same content with a catalogue that cannot be read.
    QTemporaryDir brokenContent;
    QDirIterator files(ContentRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = brokenContent.filePath(QDir(ContentRoot()).relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(file, target));
    }
    QFile catalogue(brokenContent.filePath("MetaConfig.json"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
    catalogue.write("{\"stories\": [");
    catalogue.close();
    contentRoot = brokenContent.path();

    base::testing::LogCapture log;
    Start();
    auto* failure = startView->Object()->findChild<scene::Label*>(QStringLiteral("startFailure"));
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(RunUntil([failure] { return failure->isVisible(); }));
    EXPECT_THAT(failure->Text().toStdString(), HasSubstr("The game could not start"));
    EXPECT_THAT(log.Text(), HasSubstr("[RootState:Activate] the start-up stopped"));
    EXPECT_EQ(machine->State(), StateID::Root);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
    }
    EXPECT_TRUE(startView->Object()->isVisible()) << "the screen stays, saying why";
    Stop();
    EXPECT_EQ(ReadFile(profileFile), storedBefore);
}

} // namespace
} // namespace app
