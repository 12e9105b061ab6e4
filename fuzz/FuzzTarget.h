#pragma once

// What every fuzz target shares: the entry points that the fuzzing engine or the corpus driver calls, and the
// helpers that keep a target to the few lines of calling one reader.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
/// Optional: runs once before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The game's content folder, whose real catalogue the readers that need one are given.
std::filesystem::path ContentFolder();

/// A file of the content folder, whole; aborts when it is missing, as a target cannot run without it.
std::string ReadContentFile(const std::filesystem::path& relative);

/// A folder of this process's own under the temporary folder, made on first use and emptied at exit.
const std::filesystem::path& ScratchFolder();

/// Silences the log, which would otherwise write a line for each of millions of faulty inputs.
void QuietLog();

/// Stops the run as a fault: for a reader that accepted its input and then broke a promise about it.
[[noreturn]] void Fault(std::string_view what);

} // namespace fuzz
