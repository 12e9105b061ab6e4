#pragma once

#include <stdexcept>

namespace rules {

/// A catalogue file that cannot be loaded; the message names what is wrong and where.
class CatalogueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace rules
