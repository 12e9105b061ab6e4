#pragma once

#include <string>

namespace script {

/// One answer of a choice as the script offers it.
struct ChoiceOption {
    std::string text;
    /// Where the story goes when the answer is taken; empty: on after the choices.
    std::string target;
    /// The button template the panel builds for the answer; empty: the panel's own.
    std::string buttonTemplate;
    /// Assignments run when the answer is taken, as the script writes them ("trust += 1").
    std::string assignments;
    friend bool operator==(const ChoiceOption&, const ChoiceOption&) = default;
};

} // namespace script
