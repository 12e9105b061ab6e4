#pragma once

#include <cstddef>
#include <string>

namespace script {

/// A line as a printer shows it. The text is plain: it is never read as markup.
struct PrintedText {
    std::string authorId; ///< actor id of the speaker; empty for narration
    std::string author;   ///< the name shown for the speaker
    std::string text;
    friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

/// What the stage shows for one text printer: a box that reveals its text character by character.
class IPrinterView {
public:
    virtual ~IPrinterView() = default;
    virtual void SetVisible(bool visible) = 0;
    /// A new line; nothing of it is revealed yet.
    virtual void SetText(const PrintedText& text) = 0;
    /// How many characters (not bytes) of the text are shown.
    virtual void SetRevealed(std::size_t characters) = 0;
};

} // namespace script
