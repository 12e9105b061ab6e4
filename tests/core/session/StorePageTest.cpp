/*
 * Checks which settings text gives a store page: the real settings file must parse, and a table of
 * small documents marks where parsing stops with std::invalid_argument.
 */
#include "core/session/StorePage.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>

namespace core {
namespace {

TEST(StorePageTest, TheGamesSettingsFileNamesAWebPage) {
    // The environment must name the source tree in MATINEE_SOURCE_DIR.
    std::ifstream file(std::string(std::getenv("MATINEE_SOURCE_DIR")) + "/content/settings.json");
    std::stringstream text;
    text << file.rdbuf();
    // Stricter than the parser, which takes plain http as well.
    EXPECT_TRUE(StorePage::FromJson(text.str()).address.starts_with("https://"));
}

TEST(StorePageTest, OnlyAWebAddressUnderStoreIsTaken) {
    struct Case {
        const char* settings;
        bool taken;
    };
    // The refused cases differ in their reason: another scheme, a number, a missing key, a key
    // outside "store", and text that is not JSON.
    for (const Case& c : {
             Case{R"({"store": {"pageAddress": "https://example.org/game"}})", true},
             Case{R"({"store": {"pageAddress": "http://example.org/game"}})", true},
             Case{R"({"store": {"pageAddress": "file:///etc/passwd"}})", false},
             Case{R"({"store": {"pageAddress": 7}})", false},
             Case{R"({"store": {}})", false},
             Case{R"({"pageAddress": "https://example.org"})", false},
             Case{R"(not json)", false},
         }) {
        SCOPED_TRACE(c.settings);
        if (c.taken) {
            EXPECT_NO_THROW(StorePage::FromJson(c.settings));
        } else {
            EXPECT_THROW(StorePage::FromJson(c.settings), std::invalid_argument);
        }
    }
}

} // namespace
} // namespace core
