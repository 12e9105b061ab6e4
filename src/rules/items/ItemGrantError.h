#pragma once

#include <stdexcept>

namespace rules {

/// A grant that cannot be completed, such as an item list that contains itself.
class ItemGrantError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace rules
