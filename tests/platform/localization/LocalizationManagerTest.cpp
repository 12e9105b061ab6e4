/*
 * Checks how the current language is chosen, remembered and announced, and how texts are looked up
 * in it. The managers share a small built-in catalog and one temporary data folder per test, so
 * starting another manager plays the next run of the game. The choice is written to language.txt
 * in that folder, and Start waits for pending writes so that the new manager sees what the last
 * one stored. The final test follows a LocalizedText, which listens to its manager and announces
 * its own changes.
 */
#include "platform/localization/LocalizationManager.h"

#include "base/DurableFile.h"
#include "base/TestSupport.h"
#include "platform/localization/LocalizedText.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace localization {
namespace {

// The gaps are deliberate: French is disabled, and Spanish has an empty text for
// "UI/Only_English", which must count as missing.
TermCatalog SmallCatalog() {
    return TermCatalog(
        {{"en", "English", true}, {"es", "Español", true}, {"fr", "Français", false}},
        {
            {"en", {{"UI/Yes", "Yes"}, {"UI/Only_English", "English only"}, {"UI/Progress", "{0} of {1}"}}},
            {"es", {{"UI/Yes", "Sí"}, {"UI/Only_English", ""}, {"UI/Progress", "{0} de {1}"}}},
            {"fr", {{"UI/Yes", "Oui"}}},
        });
}

class LocalizationManagerTest : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so writes end before the data
    // folder is deleted.
    ~LocalizationManagerTest() override { EXPECT_TRUE(base::DurableFile::WaitForWrites(std::chrono::seconds(5))); }

    // A new run on the same data folder, once the last run's writes are done.
    std::unique_ptr<LocalizationManager> Start(const QString& deviceCode = "en_GB") {
        EXPECT_TRUE(base::DurableFile::WaitForWrites(std::chrono::seconds(5)));
        return std::make_unique<LocalizationManager>(SmallCatalog(), data.path(), deviceCode);
    }

    QTemporaryDir data;
};

TEST_F(LocalizationManagerTest, TranslatesInTheCurrentLanguageAndFallsBackToEnglish) {
    auto manager = Start("es_MX");
    EXPECT_EQ(manager->CurrentLanguage().code, "es");
    EXPECT_EQ(manager->Translate("UI/Yes"), "Sí");
    EXPECT_EQ(manager->Translate("UI/Only_English"), "English only") << "an empty text falls back too";
    // Translate reports an unknown term as nullopt, whereas Text falls back to the term itself so
    // that there is something to show.
    EXPECT_EQ(manager->Translate("UI/Nowhere"), std::nullopt);
    EXPECT_EQ(manager->Text("UI/Nowhere"), "UI/Nowhere");
    EXPECT_EQ(manager->Text("UI/Progress", {"3", "10"}), "3 de 10");
}

// The remembered choice comes first, then the device's language, then English. A language that is
// disabled ("fr_FR") or not listed ("de") is passed over.
TEST_F(LocalizationManagerTest, PicksTheFirstLanguageFromChoiceDeviceAndEnglish) {
    EXPECT_EQ(Start("fr_FR")->CurrentLanguage().code, "en") << "a disabled language is never current";
    EXPECT_EQ(Start("de")->CurrentLanguage().code, "en");
    EXPECT_EQ(Start("es")->CurrentLanguage().code, "es");

    // The manager lives for this statement only; the next Start waits for its write and then reads
    // the choice.
    Start("es")->SetLanguage("en");
    EXPECT_EQ(Start("es")->CurrentLanguage().code, "en") << "the choice outlasts the run and beats the device";
}

TEST_F(LocalizationManagerTest, SettingALanguageIsRememberedAndAlwaysAnnounced) {
    auto manager = Start();
    QSignalSpy changes(manager.get(), &LocalizationManager::LanguageChanged);
    EXPECT_TRUE(manager->SetLanguage("es"));
    EXPECT_TRUE(manager->SetLanguage("es"));
    EXPECT_EQ(changes.count(), 2) << "applied even when unchanged";
    // A refused code changes nothing: no signal is sent and Spanish stays current.
    EXPECT_FALSE(manager->SetLanguage("fr"));
    EXPECT_FALSE(manager->SetLanguage("xx"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(manager->CurrentLanguage().code, "es");
    // The device code defaults to "en_GB", so Spanish can come only from the remembered choice.
    EXPECT_EQ(Start()->CurrentLanguage().code, "es");
}

TEST_F(LocalizationManagerTest, ADamagedRememberedLanguageIsKeptAsideAndSaidAloud) {
    const std::filesystem::path folder = data.path().toStdString();
    // A code followed by control bytes, JSON instead of a bare code, and a text far too long to be
    // a code.
    const std::vector<std::string> damaged = {"es\x01\x02", "{\"code\": \"es\"}", std::string(300, 'e')};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        std::ofstream(folder / "language.txt", std::ios::binary) << damaged[i];
        base::testing::LogCapture log;
        EXPECT_EQ(Start("es")->CurrentLanguage().code, "es") << "the device's language is taken";
        EXPECT_NE(log.Text().find("the remembered language"), std::string::npos);
        // Each damaged file is kept under the next number, with its bytes unchanged.
        EXPECT_EQ(base::DurableFile::Read(folder / ("language.unusable-" + std::to_string(i + 1) + ".txt")).content,
                  damaged[i]);
    }
    // The line break is not part of the code, as the quoted "fr" in the log shows. A readable code
    // that cannot be used now is reported, but its file stays in place.
    std::ofstream(folder / "language.txt") << "fr\n";
    base::testing::LogCapture log;
    EXPECT_EQ(Start("es")->CurrentLanguage().code, "es");
    EXPECT_NE(log.Text().find("\"fr\" is not among the enabled languages"), std::string::npos) << log.Text();
    EXPECT_TRUE(std::filesystem::exists(folder / "language.txt")) << "a code of a language now off is no damage";
}

TEST_F(LocalizationManagerTest, ListsLanguagesAndFindsCodesByName) {
    auto manager = Start();
    // Languages includes the disabled French, EnabledLanguages leaves it out.
    EXPECT_EQ(manager->Languages().size(), 3U);
    const auto enabled = manager->EnabledLanguages();
    ASSERT_EQ(enabled.size(), 2U);
    EXPECT_EQ(enabled[1].name, "Español");
    EXPECT_EQ(manager->CodeOf("Español"), "es");
    EXPECT_EQ(manager->CodeOf("Klingon"), std::nullopt);
}

TEST_F(LocalizationManagerTest, ALocalizedTextFollowsTheLanguageAtOnce) {
    auto manager = Start();
    LocalizedText label(*manager);
    QSignalSpy changes(&label, &LocalizedText::TextChanged);
    label.Set("UI/Progress", {"1", "4"});
    EXPECT_EQ(label.Text(), "1 of 4");
    manager->SetLanguage("es");
    EXPECT_EQ(label.Text(), "1 de 4");
    label.SetArguments({"2", "4"});
    EXPECT_EQ(label.Text(), "2 de 4");
    // One signal each for Set, the switch to Spanish and SetArguments. The count is asserted
    // because last() needs a signal to be there.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last().first().toString(), "2 de 4");
    manager->SetLanguage("es");
    EXPECT_EQ(changes.count(), 3) << "the same text is not announced again";
}

} // namespace
} // namespace localization
