#pragma once

#include <stdexcept>
#include <string>

namespace skeleton {

/// A skeleton file that cannot be used. The message names the file and the field, as in
/// "hero.json: slots[2].bone: no bone named \"neck\"".
class SkeletonFormatError : public std::runtime_error {
public:
    SkeletonFormatError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(file + ": " + field + ": " + problem), _field(field) {}

    const std::string& Field() const { return _field; }

private:
    std::string _field;
};

} // namespace skeleton
