#pragma once

#include <memory>
#include <string>
#include <vector>

namespace e2e {

/// Listens to the program's log beside standard error and keeps the error lines.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    /// The error lines logged so far, oldest first.
    std::vector<std::string> Errors() const;

private:
    struct Sink;
    std::shared_ptr<Sink> _sink;
};

} // namespace e2e
