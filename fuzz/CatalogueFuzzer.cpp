// The catalogue file, converted into the catalogue the rules read.

#include "ContentCatalogue.h"
#include "FuzzTarget.h"
#include "rules/catalogue/CatalogueError.h"
#include "rules/catalogue/ITextAssetSource.h"
#include "rules/catalogue/MetaConfigCreator.h"

namespace {

class NoAssets final : public rules::ITextAssetSource {
public:
    base::Task<std::string> LoadTextAsync(std::string) override { co_return std::string(); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // Loads the terms before the first input, so a missing term file stops the run at once and no
    // input pays for the reading.
    fuzz::ContentTerms();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NoAssets assets;
    rules::MetaConfig catalogue;
    try {
        catalogue = rules::MetaConfigCreator(assets, fuzz::ContentTerms()).Convert(fuzz::Text(data, size));
    } catch (const rules::CatalogueError&) {
        // A refusal is a proper answer to a faulty catalogue. Any other exception leaves this
        // function and ends the run as a fault.
        return 0;
    }
    // The two catalogues are compared by their encoded bytes, which needs no comparison of the
    // fields.
    const std::string encoded = catalogue.Encode();
    if (rules::MetaConfig::Decode(encoded).Encode() != encoded) {
        fuzz::Fault("a catalogue does not survive its own encoding");
    }
    return 0;
}
