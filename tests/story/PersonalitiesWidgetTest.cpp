/*
 * Checks the personality elements on the story canvas: how a changed value pulses its element, how
 * a tap opens a description, and which values get an element at all. The constructor fills the
 * catalogue and the session; ShowCanvas then writes the values into the live profile, makes the
 * canvas and initialises its view, in that order, and waits until the values show. From there the
 * tests send changes through the server and step the frames with Run, which lets them look at the
 * pulse at known moments.
 */
#include "story/hud/PersonalitiesWidget.h"

#include "StoryViewsFixture.h"
#include "platform/scene/Label.h"
#include "rules/Maps.h"
#include "story/StoryView.h"
#include "story/hud/PersonalityUIElement.h"

#include <cmath>
#include <gmock/gmock.h>

namespace story::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a shared pointer that shares no ownership, so it never deletes the object. The fixture's
// member must therefore outlive every use of the pointer.
template <typename T> std::shared_ptr<T> Borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

class PersonalitiesWidgetTest : public StoryViewsFixture {
protected:
    PersonalitiesWidgetTest() {
        // Both characters have "Brave", which lets a test change the same personality on the
        // character the canvas does not show.
        catalogue.Character("KQ", true, {"Brave", "Kind", "Witty"}).Character("Melanie", false, {"Brave"});
        catalogue.Story("StorySchool", "KQ", {"School_E1"});
        for (const auto& id : {"Brave", "Kind", "Witty"}) {
            auto& personality = catalogue.config.personalities.At(id);
            // For "Brave" this gives the term "Personalities/Brave/Title" and, below, the icon
            // "PersonalityBraveIcon".
            personality.Title = std::string("Personalities/") + id + "/Title";
            personality.Description = std::string("Personalities/") + id + "/Description";
            personality.Icon = std::string("Personality") + id + "Icon";
        }
        session.story = "StorySchool";
        session.episode = "School_E1";
    }

    /// Shows the story canvas with the main character's values as the profile holds them.
    void ShowCanvas(const std::vector<std::pair<std::string, std::int32_t>>& values) {
        Start();
        auto& character = rules::Maps::GetOrAdd(
            rules::Maps::GetOrAdd(Live().stories, std::string("StorySchool")).personalitiesByCharacter,
            std::string("KQ"));
        // Starts from an empty set, so the profile holds exactly the values the test passed in.
        character.personalityValues = {};
        for (const auto& [id, value] : values) {
            character.personalityValues.Add(id, value);
        }
        Make("StoryCanvas");
        view = GetScene().FindObjectOfType<StoryView>();
        view->Init(*server.Profile(), *server.Config(), "StorySchool", "KQ",
                   Borrowed<core::IAssetProvider>(assetProvider), Borrowed<rules::IServer>(server));
        // The icons load off the frame; every element is filled once its value shows.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            Settle(1);
            // With no elements at all this is true at once, so the wait then ends on its first
            // pass.
            return std::all_of(Widget().Elements().begin(), Widget().Elements().end(),
                               [&](const auto& entry) { return !ValueOf(entry.first).isEmpty(); });
        }));
    }
    PersonalitiesWidget& Widget() { return *GetScene().FindObjectOfType<PersonalitiesWidget>(); }
    PersonalityUIElement& Element(const std::string& id) { return *Widget().Elements().at(id); }
    QString ValueOf(const std::string& id) {
        return FindComponentLabel(Element(id).Object(), QStringLiteral("personalityValue"));
    }
    // Gives an empty string both for a missing label and for one without text; the wait in
    // ShowCanvas reads either as not filled yet.
    static QString FindComponentLabel(QQuickItem* root, const QString& name) {
        for (auto* label : root->findChildren<scene::Label*>()) {
            if (label->objectName() == name) {
                return label->Text();
            }
        }
        return {};
    }
    void Change(const std::string& character, const std::string& personality, std::int32_t by) {
        base::Forget(server.ChangeCharacterPersonality(character, "StorySchool", "School_E1", personality, by));
    }
    /// Runs the frames of `seconds` at 60 frames a second.
    void Run(double seconds) { Settle(static_cast<int>(std::lround(seconds * 60))); }

    StoryView* view = nullptr;
};

TEST_F(PersonalitiesWidgetTest, AChangeOfTheMainCharacterPulsesItsElementAndShowsTheValueFromThePeak) {
    ShowCanvas({{"Brave", 3}, {"Kind", 1}});
    SaveScreenshot(QStringLiteral("personalities"));
    Change("KQ", "Brave", 2);
    // At frame 15 the element is still growing and keeps the old value. At frame 31, close to the
    // peak of 1.2, it shows 3 + 2 = 5, and by frame 64 it is back at exactly 1.
    Run(0.25);
    EXPECT_GT(Element("Brave").Scale(), 1.05);
    EXPECT_LT(Element("Brave").Scale(), 1.2);
    EXPECT_EQ(ValueOf("Brave"), QStringLiteral("3"));
    Run(0.27);
    EXPECT_NEAR(Element("Brave").Scale(), 1.2, 0.01);
    EXPECT_EQ(ValueOf("Brave"), QStringLiteral("5"));
    Run(0.55);
    EXPECT_DOUBLE_EQ(Element("Brave").Scale(), 1.0);
    EXPECT_FALSE(Element("Brave").IsPulsing());
    EXPECT_DOUBLE_EQ(Element("Kind").Scale(), 1.0);
}

TEST_F(PersonalitiesWidgetTest, ASecondChangeCutsThePulseShortAndStillComesBackToRestScale) {
    ShowCanvas({{"Brave", 3}});
    Change("KQ", "Brave", 1);
    Run(0.3);
    const double cut = Element("Brave").Scale();
    ASSERT_GT(cut, 1.1);
    // Arrives at frame 18, in the middle of the first pulse. A new pulse that began again from 1
    // would fall below the scale noted here.
    Change("KQ", "Brave", 1);
    Run(0.05);
    EXPECT_GE(Element("Brave").Scale(), cut); // rises on from where it stood
    Run(1.1);
    EXPECT_DOUBLE_EQ(Element("Brave").Scale(), 1.0);
    // Both changes count although the first pulse was cut short: 3 + 1 + 1 = 5.
    EXPECT_EQ(ValueOf("Brave"), QStringLiteral("5"));
}

TEST_F(PersonalitiesWidgetTest, AnotherCharactersChangeOfTheSamePersonalityLeavesTheWidgetAlone) {
    ShowCanvas({{"Brave", 3}});
    Change("Melanie", "Brave", 4);
    // Long enough to pass the peak, where a pulse would have brought in the new value.
    Run(0.6);
    EXPECT_FALSE(Element("Brave").IsPulsing());
    EXPECT_EQ(ValueOf("Brave"), QStringLiteral("3"));
}

TEST_F(PersonalitiesWidgetTest, ATapOpensOneDescriptionAndFadesTheOthersUntilATapElsewhere) {
    ShowCanvas({{"Brave", 3}, {"Kind", 1}, {"Witty", 0}});
    auto* chip = Element("Kind").Object()->findChild<QQuickItem*>(QStringLiteral("personalityChip"));
    ASSERT_NE(chip, nullptr);
    TapOn(*chip);
    Settle(2);
    SaveScreenshot(QStringLiteral("personalities_open"));
    auto* description = Find(QStringLiteral("personalityDescription"));
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(Element("Kind").Object()->isAncestorOf(description));
    EXPECT_EQ(FindComponentLabel(description, QStringLiteral("personalityTitle")), QStringLiteral("Kind"));
    EXPECT_EQ(FindComponentLabel(description, QStringLiteral("personalityText")),
              QStringLiteral("Notices people, and helps before being asked."));
    std::vector<double> alphas;
    for (const auto* id : {"Brave", "Kind", "Witty"}) {
        // The group's alpha does the fading, so the other elements are still there at 0 and can
        // come back to 1 when the description closes.
        alphas.push_back(Element(id).Object()->findChild<scene::Group*>()->Alpha());
    }
    EXPECT_THAT(alphas, ElementsAre(0.0, 1.0, 0.0));

    // This item exists only while a description is open and takes the tap that lands elsewhere; it
    // has to go away together with the description.
    TapOn(*Find(QStringLiteral("personalitiesBackground")));
    Settle(2);
    EXPECT_EQ(Find(QStringLiteral("personalityDescription")), nullptr);
    EXPECT_EQ(Find(QStringLiteral("personalitiesBackground")), nullptr);
    for (const auto* id : {"Brave", "Kind", "Witty"}) {
        EXPECT_DOUBLE_EQ(Element(id).Object()->findChild<scene::Group*>()->Alpha(), 1.0) << id;
    }
}

TEST_F(PersonalitiesWidgetTest, ShowsOnlyThePersonalitiesTheCatalogueKnowsAndNothingWithoutValues) {
    // "Lost" has a value in the profile but no entry in the catalogue, so two values give one
    // element.
    ShowCanvas({{"Brave", 3}, {"Lost", 9}});
    EXPECT_EQ(Widget().Elements().size(), 1u);
    EXPECT_TRUE(Widget().Elements().contains("Brave"));

    // The same view is initialised a second time, now for a character without any entry in the
    // profile, and the element of the first time must not remain.
    view->Dispose();
    Live().stories.At("StorySchool").personalitiesByCharacter.Remove("KQ");
    view->Init(*server.Profile(), *server.Config(), "StorySchool", "KQ", Borrowed<core::IAssetProvider>(assetProvider),
               Borrowed<rules::IServer>(server));
    Settle(2);
    EXPECT_THAT(Widget().Elements(), IsEmpty());
    EXPECT_EQ(Find(QStringLiteral("personalityChip")), nullptr);
}

} // namespace
} // namespace story::testing
