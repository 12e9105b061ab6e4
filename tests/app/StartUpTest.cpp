/*
 * Runs the whole game through its fixture and checks what the player sees and what remains in the
 * stored profile. Start, RunToFirstScreen and Stop make up one session, and a test that repeats
 * them sees what one session hands to the next through the data folder. Where a test needs other
 * surroundings, such as a hidden window, a silent backend or a damaged catalogue, it arranges them
 * before or as part of Start.
 */
#include "GameFixture.h"
#include "base/Container.h"
#include "base/DurableFile.h"
#include "base/TestSupport.h"
#include "core/loading/LoadingView.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/script/Engine.h"
#include "story/IScriptEngineHost.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace app {
namespace {

using core::StateID;
using ::testing::HasSubstr;

class StartUpTest : public testing::GameFixture {};

TEST_F(StartUpTest, TheFirstRunOpensTheStoryChoiceAndTheNextRunsOpenTheMenu) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(machine->State(), StateID::ChooseStory);
    ASSERT_TRUE(StoredProfile().info.has_value());
    EXPECT_EQ(StoredProfile().info->sessionCount, 1);
    Stop();

    // The profile on disk carries over from the first run, so the stored count equals the loop
    // variable: 2, then 3.
    for (int session = 2; session <= 3; ++session) {
        SCOPED_TRACE(session);
        Start();
        ASSERT_TRUE(RunToFirstScreen());
        EXPECT_EQ(machine->State(), StateID::RootMenu);
        EXPECT_EQ(StoredProfile().info->sessionCount, session);
        Stop();
    }
}

// Its first frame is the start-up screen: the window never shows its bare background first.
TEST_F(StartUpTest, TheWindowShowsOnlyOnceTheStartUpScreenIsOnIt) {
    // The signal comes only when visibility changes, so a window that was already showing would
    // never report its first appearance.
    window->Native().hide();
    // Stays empty until the window first shows and then keeps that first answer, so a later change
    // cannot overwrite it. Empty at the end means the window never appeared.
    std::optional<bool> startScreenOnShow;
    QObject::connect(&window->Native(), &QWindow::visibleChanged, &window->Native(),
                     [this, &startScreenOnShow](bool shown) {
                         if (shown && !startScreenOnShow) {
                             // Looked up inside the signal handler, because the loading screen may
                             // be gone again by the time the first screen is reached.
                             QQuickItem* loading = GetCanvas().LayerItem(scene::Layer::Loading);
                             startScreenOnShow = loading->findChild<core::LoadingView*>() != nullptr;
                         }
                     });
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_TRUE(startScreenOnShow.has_value()) << "the window never showed";
    EXPECT_TRUE(*startScreenOnShow);
}

TEST_F(StartUpTest, PlayInTheMenuEntersTheStoryAtItsFirstLine) {
    ASSERT_TRUE(StartAtTheMenu());
    ASSERT_TRUE(EnterStory()) << "the story did not show its first line";
}

TEST_F(StartUpTest, TheDebugOverlayShowsWhereTheStoryScriptPlays) {
    ASSERT_TRUE(StartAtTheMenu());
    auto compiled = Template("Debug", "import QtQuick\nimport Matinee\nItem { DebugView { scriptLineText: line; "
                                      "fpsText: fps }\nLabel { id: line; objectName: \"line\" }\n"
                                      "Label { id: fps; objectName: \"fps\" } }\n");
    QQuickItem* overlay = GetScene().Instantiate(*compiled, nullptr, *game->container);
    auto* line = overlay->findChild<scene::Label*>(QStringLiteral("line"));
    auto* fps = overlay->findChild<scene::Label*>(QStringLiteral("fps"));
    ASSERT_TRUE(RunUntil([] { return true; }));
    EXPECT_EQ(line->Text(), "") << "no story plays in the menu";
    EXPECT_EQ(fps->Text(), "");

    ASSERT_TRUE(EnterStory());
    script::Engine* engine = game->container->Resolve<story::IScriptEngineHost>()->Engine();
    ASSERT_NE(engine, nullptr);
    const std::string played = engine->MainPlayer().PlayedScript()->Name();
    // Polled, since the overlay may not have caught up with the new script yet. Only then is its
    // full text compared with the spot the player reports.
    ASSERT_TRUE(RunUntil([&] { return line->Text().startsWith(QString::fromStdString(played + ":")); }))
        << line->Text().toStdString();
    EXPECT_EQ(line->Text().toStdString(), *engine->MainPlayer().PlaybackSpot());
    EXPECT_TRUE(fps->Text().endsWith(" FPS")) << fps->Text().toStdString();
    // The overlay was built from the game's container, so it is removed while the game is still
    // there.
    GetScene().Destroy(overlay);
}

TEST_F(StartUpTest, AStoryIsToldInTheLanguageThePlayerChose) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_TRUE(terms->SetLanguage(QStringLiteral("es")));
    // The next session learns the language from the data folder, so the test waits until no write
    // is under way before it stops the game.
    ASSERT_TRUE(RunUntil([] { return !base::DurableFile::IsWriting(); }));
    Stop();
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_TRUE(EnterStory());
    // The first line of the school story, as its Spanish script has it.
    EXPECT_TRUE(RunUntil([this] { return PrintedLine().starts_with("El timbre"); })) << PrintedLine();
}

TEST_F(StartUpTest, ABackendThatNeverAnswersDoesNotHoldBackTheFirstScreen) {
    backend::SandboxBackend* silent = nullptr;
    Start([&silent](backend::SandboxBackend& backend) {
        // Silent means neither success nor an error ever comes back, so a start-up that waited for
        // this answer would never reach its first screen.
        backend.SetReply(backend::SandboxBackend::Operation::Initialize,
                         {.mode = backend::SandboxBackend::Reply::Mode::Silent});
        silent = &backend;
    });
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(machine->State(), StateID::ChooseStory);
    EXPECT_TRUE(silent->PlayerId().empty()) << "nobody signed in: the backend is still starting";
}

TEST_F(StartUpTest, AStartUpThatFailsSaysWhyInThePlayersLanguageAndLeavesTheStoredProfileAlone) {
    Start();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_TRUE(terms->SetLanguage(QStringLiteral("es")));
    Stop();
    const std::filesystem::path profileFile = DataPath() / "LocalProfile.bytes";
    // Read after the stop, so that the comparison starts from the last state this session wrote.
    const std::string storedBefore = testing::ReadFile(profileFile);

    // The same content with a catalogue that cannot be read.
    QTemporaryDir brokenContent;
    QDirIterator files(ContentRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = brokenContent.filePath(QDir(ContentRoot()).relativeFilePath(file));
        // QFile::copy creates no folders, so the target's folder has to be there first. For a
        // folder that already exists mkpath simply succeeds, which lets it run for each file.
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(file, target));
    }
    QFile catalogue(brokenContent.filePath("MetaConfig.json"));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An array that breaks off is not valid JSON: the file is present and can be opened, and the
    // failure comes from parsing it.
    catalogue.write("{\"stories\": [");
    catalogue.close();
    // Taken up by the next Start; the data folder with the stored profile and language stays the
    // same.
    contentRoot = brokenContent.path();

    base::testing::LogCapture log;
    Start();
    auto* failure = startView->Object()->findChild<scene::Label*>(QStringLiteral("startFailure"));
    ASSERT_NE(failure, nullptr);
    ASSERT_TRUE(RunUntil([failure] { return failure->isVisible(); }));
    // The whole sentence in Spanish: the reader's English details are for the log alone.
    EXPECT_EQ(failure->Text(), QStringLiteral("El juego no pudo arrancar: no se pudo leer el catálogo de historias o "
                                              "tu partida guardada."));
    EXPECT_THAT(log.Text(), HasSubstr("[RootState:Activate] the start-up stopped: the game data could not be loaded"));
    EXPECT_EQ(machine->State(), StateID::Root);
    // Sixty more frames give a late hide of the screen the chance to happen before the check.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
    }
    EXPECT_TRUE(startView->Object()->isVisible()) << "the screen stays, saying why";
    Stop();
    // Compared after the stop, so that a save made while closing the game would show up too.
    EXPECT_EQ(testing::ReadFile(profileFile), storedBefore);
}

} // namespace
} // namespace app
