/*
 * Drives the loading screen, built from its real templates, one frame at a time and compares its
 * opacity, visibility and texts with worked values. The fixture loads the two templates, puts the
 * canvas on the loading layer and finds the views inside the screen; the tests then call the view
 * and move time with Frames, 10 ms a frame. Bytes reported to an AssetLoaderProgress reach the
 * labels on the next step. The last test checks the share and megabyte arithmetic without a scene.
 */
#include "core/loading/LoadingView.h"

#include "QtPrinters.h"
#include "SceneFixture.h"
#include "base/MainLoop.h"
#include "base/Task.h"
#include "core/loading/AssetLoaderProgress.h"
#include "core/loading/AssetLoaderProgressView.h"
#include "core/loading/LoadingTypes.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/Template.h"
#include "platform/scene/Button.h"
#include "platform/scene/Group.h"
#include "platform/scene/Label.h"

#include <QDeadlineTimer>
#include <QTest>
#include <memory>
#include <optional>

namespace core {
namespace {

using scene::testing::SceneFixture;

// Writes through the pointer only once the load has finished, so null means still loading to the
// caller. The address is taken by value because the coroutine may outlast the caller's string.
base::Task<> LoadInto(assets::AssetSystem& system, std::string address, std::shared_ptr<assets::Template>* into) {
    *into = std::static_pointer_cast<assets::Template>(co_await system.LoadAsync(address, assets::AssetKind::Template));
}

/// The real loading screen, made from its two templates as the game makes it.
class LoadingViewTest : public SceneFixture {
protected:
    LoadingViewTest() : assetSystem(assets::ContentManifest::Load(ContentRoot()), &GetScene().Engine()) {
        // The fixture is built anew for each test, but the static makes the registration happen
        // once per process, ahead of the first template load.
        static const bool registered = [] {
            LoadingTypes::Register();
            return true;
        }();
        (void)registered;
        canvas = GetScene().Instantiate(Load("LoaderCanvas")->Component());
        GetCanvas().Place(canvas, scene::Layer::Loading);
        screen = GetScene().Instantiate(Load("LoadingScreen")->Component(), canvas);
        view = screen->findChild<LoadingView*>();
        progressView = screen->findChild<AssetLoaderProgressView*>();
    }

    std::shared_ptr<assets::Template> Load(const std::string& address) {
        std::shared_ptr<assets::Template> loaded;
        base::Forget(LoadInto(assetSystem, address, &loaded));
        // Files are read off the main loop, which then hears of them.
        QDeadlineTimer deadline(5000);
        while (loaded == nullptr && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            base::MainLoop::Main().WaitAndDrain(std::chrono::milliseconds(5));
        }
        EXPECT_NE(loaded, nullptr) << address;
        // Callers use the returned pointer only for its Component(), so this list keeps a share of
        // each template until the fixture goes.
        templates.push_back(loaded);
        return loaded;
    }

    double Opacity() const { return qobject_cast<scene::Group*>(screen)->Alpha(); }
    bool Active() const { return screen->isVisible(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step(0.01);
        }
    }
    /// The shown texts: megabytes first, then the percentage.
    std::pair<scene::Label*, scene::Label*> Texts() const {
        scene::Label* status = nullptr;
        scene::Label* percent = nullptr;
        for (auto* label : screen->findChildren<scene::Label*>()) {
            // The failure label is not a progress text and could otherwise be taken for the
            // percentage, having no MB in it.
            if (label->objectName() == QStringLiteral("startFailure")) {
                continue;
            }
            (label->Text().contains("MB") ? status : percent) = label;
        }
        return {status, percent};
    }

    assets::AssetSystem assetSystem;
    std::vector<std::shared_ptr<assets::Template>> templates;
    QQuickItem* canvas = nullptr;
    QQuickItem* screen = nullptr;
    LoadingView* view = nullptr;
    AssetLoaderProgressView* progressView = nullptr;
};

TEST_F(LoadingViewTest, HidingFadesOnTheEasedCurveAndThenDeactivates) {
    ASSERT_NE(view, nullptr);
    view->Show();
    view->Hide();
    // Hide fades over 50 frames of 10 ms, or 0.5 s: half way at 25, still showing at 49, and at
    // zero and inactive on the 50th.
    Frames(25);
    EXPECT_NEAR(Opacity(), 0.5, 1e-6) << "the eased curve passes half way at half time";
    EXPECT_TRUE(Active());
    Frames(24);
    EXPECT_GT(Opacity(), 0);
    Frames(1);
    EXPECT_DOUBLE_EQ(Opacity(), 0);
    EXPECT_FALSE(Active());
}

TEST_F(LoadingViewTest, ShowingDuringAFadeStopsItAtFullOpacity) {
    view->Show();
    view->Hide();
    Frames(20);
    view->Show();
    EXPECT_DOUBLE_EQ(Opacity(), 1);
    // The stopped fade had 30 frames left, so 60 more would have taken it to zero had it gone on.
    Frames(60);
    EXPECT_DOUBLE_EQ(Opacity(), 1);
    EXPECT_TRUE(Active());
}

TEST_F(LoadingViewTest, FadingInAHiddenScreenActivatesItAtOnceAndRisesInAStraightLine) {
    view->Show();
    view->Hide();
    Frames(60);
    ASSERT_FALSE(Active());
    view->FadeTo(1, LoadingView::Seconds(0.2), false);
    EXPECT_TRUE(Active());
    // Five frames are 0.05 s of 0.2 s, hence 0.25. This quarter point tells a straight line from
    // the eased curve, as both pass one half at half time.
    Frames(5);
    EXPECT_NEAR(Opacity(), 0.25, 1e-6);
    Frames(5);
    EXPECT_NEAR(Opacity(), 0.5, 1e-6);
    Frames(10);
    EXPECT_DOUBLE_EQ(Opacity(), 1);
    EXPECT_TRUE(Active());
}

TEST_F(LoadingViewTest, AFailedStartStaysOnScreenAndSaysWhyInPlaceOfTheProgress) {
    // Spells out the term and its values, so the expected text ending in a colon and a space shows
    // that the term was passed without values.
    GetScene().SetTranslator(
        [](const QString& term, const QStringList& values) { return term + ": " + values.join(','); });
    auto* failure = screen->findChild<scene::Label*>(QStringLiteral("startFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_FALSE(failure->isVisible());
    view->Show();
    view->Hide();
    Frames(20);

    // A second screen on the same layer, placed later while the first is still fading; the failure
    // must lift its own canvas above it and stop the fade.
    QQuickItem* laterCanvas = GetScene().Instantiate(Load("LoaderCanvas")->Component());
    GetCanvas().Place(laterCanvas, scene::Layer::Loading);
    GetScene().Instantiate(Load("LoadingScreen")->Component(), laterCanvas);

    view->ShowStartFailure(StartFailure::DataTerm);
    Frames(60);
    EXPECT_GT(canvas->z(), laterCanvas->z()) << "a loading screen that came up later does not hide the failure";
    EXPECT_DOUBLE_EQ(Opacity(), 1);
    EXPECT_TRUE(Active());
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->Text(), QStringLiteral("UI/Start_Failed_Data: "));
    EXPECT_FALSE(progressView->Object()->isVisible());
}

TEST_F(LoadingViewTest, AFadeStartedWhileHiddenDoesNotRun) {
    view->Show();
    view->Hide();
    Frames(60);
    view->SetAlpha(0.3);
    // The screen is inactive here, so the fade to zero is dropped and the 0.3 stays even after
    // twice its 0.1 s. A fade to 1 is different: it activates the hidden screen at once.
    view->FadeTo(0, LoadingView::Seconds(0.1), false);
    Frames(20);
    EXPECT_DOUBLE_EQ(Opacity(), 0.3);
}

TEST_F(LoadingViewTest, ShowsMegabytesAndATruncatedPercentageOnlyWhileADownloadRuns) {
    // As the root loading screen: given its progress once made, hidden, then shown for a change of state.
    auto progress = std::make_shared<AssetLoaderProgress>();
    view->SetLoadingProgress(progress);
    view->Hide();
    Frames(60);
    view->Show();
    // Megabytes are millions of bytes, cut down, so 1'500'000 reads 1MB and 3'000'000 reads 3MB.
    // With a total of zero, the finished flag alone decides between 100% and 0%.
    const struct {
        std::int64_t total;
        std::int64_t done;
        bool finished;
        const char* megabytes;
        const char* percent;
    } cases[] = {
        {3'000'000, 1'500'000, false, "1MB/3MB", "50%"},
        {3'000'000, 2'999'999, false, "2MB/3MB", "99%"}, // truncated, though the nearest is 100
        {0, 0, true, "0MB/0MB", "100%"},
        {0, 0, false, "0MB/0MB", "0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.megabytes);
        progress->Report(c.total, c.done, c.finished);
        Step();
        const auto [status, percent] = Texts();
        ASSERT_NE(status, nullptr);
        ASSERT_NE(percent, nullptr);
        EXPECT_EQ(status->Text(), c.megabytes);
        EXPECT_EQ(percent->Text(), c.percent);
        EXPECT_TRUE(percent->IsActive());
    }
    const auto [status, percent] = Texts();
    EXPECT_TRUE(status->IsActive()) << "a shown status text is never hidden while the screen is up";

    // The last report was zero bytes and unfinished, so no download is running when the screen
    // returns.
    view->Hide();
    Frames(60);
    view->Show();
    EXPECT_FALSE(status->IsActive()) << "with no download running the status stays hidden when the screen comes back";
}

TEST_F(LoadingViewTest, TheScreenTakesEveryTapMeantForWhatLiesBeneath) {
    QQuickItem* below = Make("Below", R"(import QtQuick
import Matinee
import theme
Item { anchors.fill: parent; PrimaryButton { objectName: "play"; anchors.centerIn: parent; term: "UI/Play" } })");
    GetCanvas().Place(below, scene::Layer::Screens);
    auto* play = qobject_cast<scene::Button*>(GetScene().FindByName("play"));
    ASSERT_NE(play, nullptr);
    QObject listener;
    int taps = 0;
    play->OnClick(&listener, [&] { ++taps; });
    view->Show();
    Draw();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*play));
    EXPECT_EQ(taps, 0);

    // The same click on the same button now counts, which proves that the first one was stopped by
    // the screen and did not simply miss.
    view->Hide();
    Frames(60);
    Draw();
    QTest::mouseClick(&window->Native(), Qt::LeftButton, {}, CentreOf(*play));
    EXPECT_EQ(taps, 1);
}

// With a total of zero the share is 1 if finished and 0 if not, even with 7 bytes reported as
// loaded.
TEST(AssetLoaderProgress, AnswersTheShareDownloaded) {
    const struct {
        std::int64_t total;
        std::int64_t done;
        bool finished;
        float share;
    } cases[] = {
        {3'000'000, 1'500'000, false, 0.5F},
        {4, 4, true, 1.0F},
        {0, 0, true, 1.0F},
        {0, 0, false, 0.0F},
        {0, 7, false, 0.0F},
    };
    for (const auto& c : cases) {
        AssetLoaderProgress progress;
        progress.Report(c.total, c.done, c.finished);
        EXPECT_FLOAT_EQ(progress.ProgressPercent(), c.share) << c.total << " " << c.done;
        EXPECT_EQ(progress.BytesToDownload(), c.total);
        EXPECT_EQ(progress.LoadedBytes(), c.done);
    }
    AssetLoaderProgress fromTheAssetSystem;
    fromTheAssetSystem.Report(assets::DownloadStatus{.totalBytes = 8, .downloadedBytes = 2, .isDone = false});
    EXPECT_FLOAT_EQ(fromTheAssetSystem.ProgressPercent(), 0.25F);
    EXPECT_EQ(AssetLoaderProgressView::ByteToMegabyte(2'999'999), 2);
    // The result is cut toward zero, so -1.5 million gives -1 where rounding down would give -2.
    EXPECT_EQ(AssetLoaderProgressView::ByteToMegabyte(-1'500'000), -1);
}

} // namespace
} // namespace core
