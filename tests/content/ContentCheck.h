#pragma once

#include <string>
#include <vector>

namespace content {

/// Loads a content folder the way the game does (manifest, catalogue through the rules loader, every story's stage,
/// every script through the script engine, every skeleton through the skeleton reader) and lists what an author got
/// wrong: a script that does not parse, a jump to nowhere, or an address, term, skin, emotion, paid answer,
/// decision or hint that does not exist.
class ContentCheck {
public:
    /// Every problem found, one line each, naming the file or the script and its line.
    static std::vector<std::string> Run(const std::string& contentDir);
};

} // namespace content
