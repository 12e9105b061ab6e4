#include "QtPrinters.h"
#include "SceneFixture.h"
#include "platform/scene/Fade.h"
#include "platform/scene/HeartUIElement.h"
#include "platform/scene/Picture.h"

namespace scene::testing {
namespace {

class UtilityTest : public SceneFixture {
protected:
    /// The indicator's counter after each of `steps` steps, starting with the one it shows when enabled.
    std::vector<int> Counters(const QString& name, const QByteArray& children, int steps) {
        QQuickItem* root = Make(name, "import QtQuick\nimport Matinee\nimport theme\nRow {\n"
                                      "HeartUIElement { defaultColor: \"#111111\"; filledColor: \"#eeeeee\"; "
                                      "delay: 0.1 }\n" +
                                          children + "}\n");
        auto* hearts = root->findChild<HeartUIElement*>();
        std::vector<int> seen{hearts->Counter()};
        for (int i = 1; i < steps; ++i) {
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
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(pictures[0]->Color(), QColor("#eeeeee"));
    EXPECT_EQ(pictures[1]->Color(), QColor("#eeeeee"));
    EXPECT_EQ(pictures[2]->Color(), QColor("#111111"));

    root->setVisible(false);
    root->setVisible(true);
    EXPECT_EQ(root->findChild<HeartUIElement*>()->Counter(), 0);
    EXPECT_EQ(pictures[0]->Color(), QColor("#111111"));
}

TEST(Fade, EasesInAndOutThroughTheMiddle) {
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
    EXPECT_FALSE(fade.Step(Fade::Seconds(0.5)));
    EXPECT_FALSE(fade.IsRunning());
}

} // namespace
} // namespace scene::testing
