/*
 * Loads the content folder's English terms and its catalogue on first use and keeps both until the
 * process ends. Converting the catalogue asks for the terms, so the first call for the catalogue
 * loads both. A file that cannot be read aborts the run in ReadContentFile.
 */
#include "ContentCatalogue.h"

#include "FuzzTarget.h"
#include "rules/catalogue/ITermTranslator.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"

#include <map>
#include <nlohmann/json.hpp>

namespace fuzz {
namespace {

class EnglishTerms final : public rules::ITermTranslator {
public:
    EnglishTerms() {
        const auto texts = nlohmann::json::parse(ReadContentFile("terms/en.json"));
        for (const auto& [term, text] : texts.items()) {
            _texts.emplace(term, text.get<std::string>());
        }
    }
    std::optional<std::string> Translate(std::string_view term) const override {
        const auto found = _texts.find(term);
        return found == _texts.end() ? std::nullopt : std::optional(found->second);
    }

private:
    // The transparent comparison lets Translate search with a string_view without making a string
    // of it.
    std::map<std::string, std::string, std::less<>> _texts;
};

class NoAssets final : public rules::ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string) override { co_return std::string(); }
};

} // namespace

const rules::ITermTranslator& ContentTerms() {
    static const EnglishTerms terms;
    return terms;
}

const rules::MetaConfig& ContentCatalogue() {
    static const rules::MetaConfig catalogue = [] {
        // Needed only while the catalogue is converted, so it ends with the lambda.
        NoAssets assets;
        return rules::MetaConfigCreator(assets, ContentTerms()).Convert(ReadContentFile("MetaConfig.json"));
    }();
    return catalogue;
}

} // namespace fuzz
