// The terms folder: the input is cut at its first zero byte into the language list and the English texts.

#include "FuzzTarget.h"
#include "platform/localization/TermCatalog.h"

#include <fstream>

namespace {

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the catalog is loaded.
void Write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    // Without a zero byte, find answers npos and min turns that into the size: the whole input is
    // the language list and en.json is empty. With "ab", a zero and "cd", cut is 2 and the files
    // get "ab" and "cd".
    const auto cut = std::min(text.find('\0'), text.size());
    const auto folder = fuzz::ScratchFolder() / "terms";
    // Emptied for each input, so that no file of the one before affects this result.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Write(folder / "languages.json", text.substr(0, cut));
    Write(folder / "en.json", cut < text.size() ? text.substr(cut + 1) : std::string_view());
    try {
        const auto catalog = localization::TermCatalog::Load(QString::fromStdString(folder.string()));
        for (const auto& language : catalog.Languages()) {
            catalog.Text(language.code, QStringLiteral("UI/Yes"));
        }
    } catch (const localization::TermsError&) {
    }
    return 0;
}
