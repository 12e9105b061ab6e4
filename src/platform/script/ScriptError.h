#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace script {

/// A fault in a script's text: every fault found, each naming the script, its line and its cause.
/// A line of a script, as faults are told against it.
struct ScriptPlace {
    std::string script;
    int line = 0;
};

class ScriptError : public std::runtime_error {
public:
    struct Fault {
        std::string script;
        int line = 0; ///< counted from 1
        std::string cause;
    };

    explicit ScriptError(std::vector<Fault> faults);
    const std::vector<Fault>& Faults() const { return _faults; }

    static std::string Describe(const Fault& fault);

private:
    std::vector<Fault> _faults;
};

} // namespace script
