#include "RawTextWatch.h"

#include <gtest/gtest.h>

namespace e2e {
namespace {

const QHash<QString, QString> english = {
    {"UI/Play", "Play"},
    {"UI/No", "No"},
    {"Characters/Melanie", "Melanie"},
    {"Characters/KQ", "Kate"},
    {"UI/Next_For", "Next episode for {0}"},
    {"UI/Progress", "{0}/10"},
};
const QHash<QString, QString> spanish = {
    {"UI/Play", "Jugar"},      {"UI/No", "No"},
    {"Characters/KQ", "Kate"}, {"UI/Next_For", "Siguiente episodio por {0}"},
    {"UI/Progress", "{0}/10"},
};
const QSet<QString> ids = {"KQ", "Melanie", "soft_xs_2", "StorySchool"};

TEST(RawTextWatch, TellsKeysIdsAndEnglishFromWhatMayShow) {
    const RawTextWatch inEnglish(english, english, ids);
    const RawTextWatch inSpanish(english, spanish, ids);
    const struct {
        const char* text;
        std::optional<QString> english;
        std::optional<QString> spanish;
    } cases[] = {
        // What a player may see: captions, a name that is also its id (and that Spanish leaves as it is), numbers,
        // lines of the story.
        {"Play", std::nullopt, "English"},
        {"Jugar", std::nullopt, std::nullopt},
        {"No", std::nullopt, std::nullopt},
        {"Melanie", std::nullopt, std::nullopt},
        {" 3/10 ", std::nullopt, std::nullopt},
        {"Fine. Let them watch.", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        // Formatted captions are told by their words.
        {"Next episode for 1", std::nullopt, "English"},
        {"Siguiente episodio por 1", std::nullopt, std::nullopt},
        // Keys, known or only shaped like one, and ids where a name belongs.
        {"UI/Play", "a term key", "a term key"},
        {"Products/tickets_large", "a term key", "a term key"},
        {"KQ", "a catalogue id", "a catalogue id"},
        {"soft_xs_2", "a catalogue id", "a catalogue id"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(inEnglish.Check(QString::fromUtf8(one.text)), one.english) << one.text;
        EXPECT_EQ(inSpanish.Check(QString::fromUtf8(one.text)), one.spanish) << one.text;
    }
}

TEST(RawTextWatch, ReadsTheRealTermsAndCatalogue) {
    const RawTextWatch watch =
        RawTextWatch::Load(QString::fromLocal8Bit(qgetenv("MATINEE_SOURCE_DIR")) + "/content", "es");
    EXPECT_EQ(watch.Check("soft_xs_2"), "a catalogue id");
    EXPECT_EQ(watch.Check("MoviesKQ"), "a catalogue id");
    EXPECT_EQ(watch.Check("Watch an ad: 1 hour sooner"), "English");
    EXPECT_EQ(watch.Check("Sí"), std::nullopt);
    EXPECT_THROW(RawTextWatch::Load("/nonexistent", "en"), std::runtime_error);
}

} // namespace
} // namespace e2e
