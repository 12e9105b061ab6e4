/*
 * Gives the fuzz targets their files, their scratch folder and their way to report a fault.
 * Content is looked up under one root, and both a missing content file and a fault end in abort,
 * which a fuzzing engine sees as a crash.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace fuzz {
namespace {

class Scratch {
public:
    Scratch() {
        // The process id keeps targets that run side by side out of each other's folders.
        _path = std::filesystem::temp_directory_path() / ("matinee-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_path);
    }
    ~Scratch() {
        std::error_code error;
        // The error code overload does not throw for a failed removal, which would end the process
        // from inside a destructor.
        std::filesystem::remove_all(_path, error);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace

std::filesystem::path ContentFolder() {
    // The environment variable goes before the path that was built in.
    if (const char* source = std::getenv("MATINEE_SOURCE_DIR")) {
        return std::filesystem::path(source) / "content";
    }
    return MATINEE_FUZZ_CONTENT_DIR;
}

std::string ReadContentFile(const std::filesystem::path& relative) {
    const auto path = ContentFolder() / relative;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "fuzz: cannot read %s\n", path.c_str());
        std::abort();
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.Path();
}

void QuietLog() {
    spdlog::set_level(spdlog::level::off);
}

void Fault(std::string_view what) {
    // A string_view need not end in a zero, so the length is passed along.
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace fuzz
