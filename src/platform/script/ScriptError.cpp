/*
 * Builds the text of a script error: one described fault per line, with the file named only when
 * the fault has one.
 */
#include "platform/script/ScriptError.h"

#include <fmt/format.h>

namespace script {

namespace {

std::string Join(const std::vector<ScriptError::Fault>& faults) {
    std::string message;
    for (const auto& fault : faults) {
        if (!message.empty()) {
            message += '\n';
        }
        message += ScriptError::Describe(fault);
    }
    return message;
}

} // namespace

// The base class is initialised before _faults, so Join reads the list before it is moved from.
ScriptError::ScriptError(std::vector<Fault> faults) : std::runtime_error(Join(faults)), _faults(std::move(faults)) {}

std::string ScriptError::Describe(const Fault& fault) {
    if (!fault.file.empty()) {
        return fmt::format("script \"{}\" ({}), line {}: {}", fault.script, fault.file, fault.line, fault.cause);
    }
    return fmt::format("script \"{}\", line {}: {}", fault.script, fault.line, fault.cause);
}

} // namespace script
