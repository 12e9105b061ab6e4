#pragma once

#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>

namespace skeleton {

/// Reads skeleton files (the JSON format of docs/writing-stories.md). Every fault throws SkeletonFormatError naming
/// the file and the field.
class SkeletonReader {
public:
    /// `fileName` only labels errors and the data.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& fileName);
    static std::shared_ptr<const SkeletonData> ReadFile(const std::string& path);
};

} // namespace skeleton
