#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace script {

/// A line of a script, as faults are told against it.
struct ScriptPlace {
    std::string script;
    int line = 0;
    std::string file; ///< where the script's text lies, when its source tells it
};

/// A fault in a script's text: every fault found, each naming the script, its line and its cause.
class ScriptError : public std::runtime_error {
public:
    struct Fault {
        Fault() = default;
        Fault(std::string script, int line, std::string cause, std::string file = {})
            : script(std::move(script)), line(line), cause(std::move(cause)), file(std::move(file)) {}

        std::string script;
        int line = 0; ///< counted from 1
        std::string cause;
        std::string file; ///< where the script's text lies, when its source tells it
    };

    explicit ScriptError(std::vector<Fault> faults);
    const std::vector<Fault>& Faults() const { return _faults; }

    static std::string Describe(const Fault& fault);

private:
    std::vector<Fault> _faults;
};

} // namespace script
