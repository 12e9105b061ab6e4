/*
 * Checks the small scene helpers, from the loading indicator, component pool and debug overlay to
 * selection looks, keyboard height, data folder and fades. The cases on UtilityTest write a short
 * QML template, instantiate it in the fixture's shown window and find the C++ objects in it by
 * type or object name. Time passes for them only through Step, which advances the main frame
 * clock, so counters and frame rates come out as exact numbers. The plain TEST cases call static
 * functions or local objects and use no template.
 */
#include "Probe.h"
#include "QtPrinters.h"
#include "SceneFixture.h"
#include "platform/scene/CameraController.h"
#include "platform/scene/ChangeColorSelectableUIElement.h"
#include "platform/scene/ComponentPool.h"
#include "platform/scene/DebugView.h"
#include "platform/scene/Device.h"
#include "platform/scene/Fade.h"
#include "platform/scene/HeartUIElement.h"
#include "platform/scene/Picture.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/SetActiveSelectableUIElement.h"
#include "platform/scene/VirtualKeyboarding.h"

#include <QDir>
#include <QTemporaryDir>

namespace scene::testing {
namespace {

class UtilityTest : public SceneFixture {
protected:
    UtilityTest() {
        // The fixture is constructed anew for every case, while a QML type registration lasts for
        // the whole process, so a static initialiser runs it once.
        static const bool registered = [] {
            QmlTypes::RegisterComponent<Probe>("Probe");
            return true;
        }();
        (void)registered;
    }

    /// The indicator's counter after each of `steps` steps, starting with the one it shows when enabled.
    std::vector<int> Counters(const QString& name, const QByteArray& children, int steps) {
        QQuickItem* root = Make(name, "import QtQuick\nimport Matinee\nimport theme\nRow {\n"
                                      "HeartUIElement { defaultColor: \"#111111\"; filledColor: \"#eeeeee\"; "
                                      "delay: 0.1 }\n" +
                                          children + "}\n");
        auto* hearts = root->findChild<HeartUIElement*>();
        std::vector<int> seen{hearts->Counter()};
        for (int i = 1; i < steps; ++i) {
            // Two steps of 0.05 make up the delay of 0.1, so the indicator has to add up time
            // across frames, and each round of the loop moves the counter by one.
            Step(0.05);
            Step(0.05);
            seen.push_back(hearts->Counter());
        }
        return seen;
    }
};

TEST_F(UtilityTest, TheLoadingIndicatorFillsItsPicturesOneByOneAndEmptiesThemAgain) {
    const QByteArray three =
        "Art { width: 10; height: 10 }\nArt { width: 10; height: 10 }\nArt { width: 10; height: 10 }\n";
    // The counter climbs to one more than the number of pictures before it turns back: 4 for three
    // pictures, 1 for none. With no pictures it therefore swings between 0 and 1.
    EXPECT_EQ(Counters("ThreeHearts", three, 10), std::vector<int>({0, 1, 2, 3, 4, 3, 2, 1, 0, 1}));
    EXPECT_EQ(Counters("NoHearts", "", 5), std::vector<int>({0, 1, 0, 1, 0}));
}

TEST_F(UtilityTest, TheLoadingIndicatorColoursThePicturesBelowItsCounterAndStartsOverWhenShownAgain) {
    QQuickItem* root = Make("Hearts", R"(import QtQuick
import Matinee
import theme
Row {
    HeartUIElement { defaultColor: "#111111"; filledColor: "#eeeeee"; delay: 0.1 }
    Art { width: 10; height: 10 }
    Art { width: 10; height: 10 }
    Art { width: 10; height: 10 }
})");
    const auto pictures = root->findChildren<Picture*>();
    ASSERT_EQ(pictures.size(), 3);
    // Two full delays bring the counter to 2, so the pictures with index 0 and 1 are filled and
    // the one with index 2 keeps the default colour.
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(pictures[0]->Color(), QColor("#eeeeee"));
    EXPECT_EQ(pictures[1]->Color(), QColor("#eeeeee"));
    EXPECT_EQ(pictures[2]->Color(), QColor("#111111"));

    // No Step follows, so the reset to 0 and the default colours must come from the change of
    // visibility itself, not from the next frame.
    root->setVisible(false);
    root->setVisible(true);
    EXPECT_EQ(root->findChild<HeartUIElement*>()->Counter(), 0);
    EXPECT_EQ(pictures[0]->Color(), QColor("#111111"));
}

TEST_F(UtilityTest, APoolReusesWhatWasReturnedAndTheNextPoolTakesUpTheFreeCopies) {
    auto row = Template("Row", "import QtQuick\nimport Matinee\nItem { Probe { tag: \"row\" } }");
    int got = 0;
    int returned = 0;
    Probe* kept = nullptr;
    {
        // The two callbacks count hand-outs and returns. Three calls of Get (first, second, first
        // again) give 3, and the repeated Return of the same copy is left out, so returned is 3 as
        // well.
        ComponentPool<Probe> pool(
            GetScene(), *row, [&](Probe*) { ++got; }, [&](Probe*) { ++returned; });
        Probe* first = pool.Get();
        Probe* second = pool.Get();
        EXPECT_EQ(pool.Count(), 2);
        EXPECT_EQ(pool.UsedCount(), 2);
        pool.Return(first);
        pool.Return(first);
        EXPECT_EQ(pool.UnusedCount(), 1) << "a copy returned twice is kept once";
        EXPECT_FALSE(first->Object()->isVisible());
        EXPECT_EQ(pool.Get(), first);
        EXPECT_TRUE(first->Object()->isVisible());
        EXPECT_EQ(pool.Count(), 2);
        pool.Return(first);
        pool.Return(second);
        EXPECT_EQ(got, 3);
        EXPECT_EQ(returned, 3);
        kept = second;
    }
    // The first pool has gone out of scope with both of its copies free. A new pool on the same
    // scene and template finds them, and Get hands out the one returned last.
    ComponentPool<Probe> next(GetScene(), *row);
    EXPECT_EQ(next.UnusedCount(), 2);
    EXPECT_EQ(next.Count(), 0) << "copies taken over are not counted as made";
    EXPECT_EQ(next.Get(), kept);
    EXPECT_EQ(next.UsedCount(), -1) << "used is made minus free, so taking over free copies counts below zero";
}

TEST(VirtualKeyboarding, ReportsNoKeyboardUnlessItIsBelowTheDisplaysHeight) {
    // Halves round to the even number: 500.5 becomes 500 and 501.5 becomes 502. The ratio is taken
    // from the rounded height, 502 / 2000 = 0.251. A keyboard as tall as the display or taller, a
    // negative one and a display of height 0 all read as no keyboard, which also keeps the ratio
    // from dividing by zero.
    const struct {
        double keyboard;
        int display;
        int height;
        float ratio;
    } cases[] = {
        {0, 2000, 0, 0},    {500, 2000, 500, 0.25F}, {500.5, 2000, 500, 0.25F}, {501.5, 2000, 502, 0.251F},
        {2000, 2000, 0, 0}, {2500, 2000, 0, 0},      {-10, 2000, 0, 0},         {300, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyboarding::HeightFrom(c.keyboard, c.display), c.height) << c.keyboard;
        EXPECT_FLOAT_EQ(VirtualKeyboarding::RatioFrom(c.keyboard, c.display), c.ratio) << c.keyboard;
    }
    EXPECT_EQ(VirtualKeyboarding::GetKeyboardHeight(), 0) << "no keyboard is shown here";
    EXPECT_FLOAT_EQ(VirtualKeyboarding::GetKeyboardHeightRatio(), 0);
}

TEST_F(UtilityTest, TheCameraControllerHoldsTheWindowThatItsTemplateNames) {
    // Window.window is Qt's attached property for the window that shows the item, so the binding
    // has a value only once the root sits in a window.
    QQuickItem* root = Make("Camera", R"(import QtQuick
import Matinee
Item {
    id: screen
    CameraController { camera: screen.Window.window }
})");
    auto* camera = root->findChild<CameraController*>();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->Camera(), nullptr);
    EXPECT_EQ(camera->Camera(), root->window());
}

/// A script spot that the test moves by hand.
class HandScriptSpot final : public IScriptSpot {
public:
    std::optional<QString> Current() const override { return spot; }
    // Empty means that no script is running, and the overlay then leaves its labels as they are.
    std::optional<QString> spot;
};

TEST_F(UtilityTest, TheDebugOverlayShowsTheScriptSpotAndASmoothedFrameRateOnlyWhileTheScriptRuns) {
    auto spot = std::make_shared<HandScriptSpot>();
    base::Container container;
    container.BindInstance<IScriptSpot>(spot);
    // Template and Instantiate are called separately here because Make has no way to pass the
    // container through which the overlay gets its script spot.
    auto compiled = Template("Debug", R"(import QtQuick
import Matinee
import theme
Column {
    DebugView { scriptLineText: line; fpsText: fps }
    Caption { id: line; text: "idle" }
    Caption { id: fps; text: "idle" }
})");
    QQuickItem* root = GetScene().Instantiate(*compiled, nullptr, container);
    const auto labels = root->findChildren<Label*>();
    Step(0.01);
    EXPECT_EQ(labels[0]->Text(), "idle");
    spot->spot = QStringLiteral("Intro:12.0");
    Step(0.016);
    EXPECT_EQ(labels[0]->Text(), "Intro:12.0");
    // A step of 0.016 s is 62.5 frames a second. An average that starts at zero and takes in a
    // tenth of each step holds 0.0016 after the first one, which reads as 625. The earlier step of
    // 0.01 must not have counted, or the number would be lower.
    EXPECT_EQ(labels[1]->Text(), "625 FPS") << "ten times too fast at first";
    for (int i = 0; i < 200; ++i) {
        Step(0.016);
    }
    EXPECT_EQ(labels[1]->Text(), "63 FPS"); // 62.5 rounded up
    spot->spot.reset();
    // A frame this long would pull the rate down visibly, so the unchanged text shows that frames
    // without a script spot are not measured.
    Step(0.5);
    EXPECT_EQ(labels[1]->Text(), "63 FPS");
}

TEST_F(UtilityTest, SelectableLooksFollowTheSelection) {
    QQuickItem* root = Make("Tab", R"(import QtQuick
import Matinee
import theme
Item {
    Art { id: back; objectName: "back"; width: 10; height: 10 }
    ChangeColorSelectableUIElement { graphic: back; defaultColor: "#222222"; selectColor: "#ff6f5e" }
    Item { objectName: "whenOn"; SetActiveSelectableUIElement { isSelectable: true } }
    Item { objectName: "whenOff"; SetActiveSelectableUIElement { isSelectable: false } }
})");
    auto* back = root->findChild<Picture*>("back");
    auto* whenOn = root->findChild<QQuickItem*>("whenOn");
    auto* whenOff = root->findChild<QQuickItem*>("whenOff");
    const auto looks = root->findChildren<BaseSelectableUIElement*>();
    ASSERT_EQ(looks.size(), 3);
    // The repeated true checks that selecting twice changes nothing, and the later values check
    // that the looks go back and forth.
    for (const bool selected : {true, true, false, true}) {
        for (auto* look : looks) {
            look->Select(selected);
        }
        EXPECT_EQ(back->Color(), QColor(selected ? "#ff6f5e" : "#222222"));
        EXPECT_EQ(whenOn->isVisible(), selected);
        EXPECT_EQ(whenOff->isVisible(), !selected);
    }
}

TEST(Device, OpensOnlyWebPagesAndKeepsItsDataFolder) {
    // None of these is an http or https address, so each must be refused.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "not a url", ""}) {
        EXPECT_FALSE(Device::OpenUrl(QUrl(QString::fromLatin1(address)))) << address;
    }
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("player"));
    Device::SetDataFolder(folder);
    EXPECT_EQ(Device::DataFolder(), folder);
    EXPECT_TRUE(QDir(folder).exists()) << "made when missing";
    // The folder set above is deleted together with root, so the setting, which is not tied to
    // this test, must not go on naming it.
    Device::SetDataFolder({});
}

TEST(Fade, EasesInAndOutThroughTheMiddle) {
    // The curve is 4t³ up to the middle and its mirror image after it: at 0.25 it gives 4 ×
    // 0.015625 = 0.0625, and at 0.75 it gives 1 − 0.0625 = 0.9375.
    const std::pair<double, double> points[] = {{0, 0}, {0.25, 0.0625}, {0.5, 0.5}, {0.75, 0.9375}, {1, 1}};
    for (const auto& [t, eased] : points) {
        EXPECT_DOUBLE_EQ(Fade::EaseInOutCubic(t), eased) << t;
    }
}

TEST(Fade, AFadeWhoseGroupIsGoneEndsWithoutChangingAnything) {
    Fade fade;
    auto group = std::make_unique<Group>();
    group->SetAlpha(0.8);
    fade.Start(group.get(), 0, Fade::Seconds(1), false);
    group.reset();
    // Only half of the one-second fade has passed, so the false answer comes from the missing
    // group and not from the time being up.
    EXPECT_FALSE(fade.Step(Fade::Seconds(0.5)));
    EXPECT_FALSE(fade.IsRunning());
}

} // namespace
} // namespace scene::testing
