/*
 * Checks that a term catalog refuses unusable files with a telling message, and that the game's
 * own terms are complete. A catalog folder holds languages.json, which lists the languages, and
 * one file of terms per language, named after its code. The first test writes small broken
 * folders, the second reads the real one.
 */
#include "platform/localization/TermCatalog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace localization {
namespace {

// A failed ASSERT returns from this helper only, so the test continues and then fails on the
// missing file's message.
void Write(const QTemporaryDir& dir, const QString& file, const QByteArray& bytes) {
    QFile out(QDir(dir.path()).filePath(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

TEST(TermCatalogTest, RejectsTermsThatCannotBeUsed) {
    struct Case {
        QByteArray languages;
        QByteArray english;
        std::string message;
    };
    // English must be present and enabled, because other languages fall back to it. A code becomes
    // a file name, so "../en" is refused before it can lead out of the folder. In the last case
    // French is listed, but no fr.json is written.
    const std::vector<Case> cases{
        {R"({"languages": [{"code": "es", "name": "Español"}]})", "{}", "no enabled English"},
        {R"({"languages": [{"code": "en", "name": "English", "enabled": false}]})", "{}", "no enabled English"},
        {R"({"languages": [{"code": "../en", "name": "English"}]})", "{}", "needs a code"},
        {R"({"languages": [{"code": "en"}]})", "{}", "needs a code such as \"en\" and a name"},
        {R"({"languages": {}})", "{}", "no list \"languages\""},
        {R"({"languages": [{"code": "en", "name": "English"}]})", R"({"UI/Yes": 1})", "\"UI/Yes\" is not a string"},
        {R"({"languages": [{"code": "en", "name": "English"}]})", "[]", "not a JSON object"},
        {R"({"languages": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"}]})", "{}",
         "fr.json: cannot be read"},
    };
    for (const auto& [languages, english, message] : cases) {
        // A fresh folder for each case, so no file is left over from the one before.
        QTemporaryDir dir;
        Write(dir, "languages.json", languages);
        Write(dir, "en.json", english);
        try {
            TermCatalog::Load(dir.path());
            ADD_FAILURE() << "accepted " << languages.toStdString();
        } catch (const TermsError& error) {
            // Compares a fragment, so the message may also name the file or entry.
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// English is what every other language falls back to, so a term written in another language only is a slip.
TEST(TermCatalogTest, TheGamesTermsLoadAndEnglishHasEveryTerm) {
    const QString terms = QDir(qEnvironmentVariable("MATINEE_SOURCE_DIR")).filePath("content/terms");
    const auto catalog = TermCatalog::Load(terms);
    ASSERT_GE(catalog.Languages().size(), 2U);
    for (const auto& language : catalog.Languages()) {
        // Reads the term names from the raw file, because asking the catalog for a text needs a
        // name to begin with.
        QFile file(QDir(terms).filePath(language.code + ".json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto object = QJsonDocument::fromJson(file.readAll()).object();
        for (const auto& term : object.keys()) {
            EXPECT_TRUE(catalog.Text("en", term))
                << language.code.toStdString() << " has \"" << term.toStdString() << "\", English lacks it";
        }
    }
}

} // namespace
} // namespace localization
