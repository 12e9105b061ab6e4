#pragma once

#include <spdlog/spdlog.h>

/// The program's one log: standard error, one line per message.
namespace base::log {

/// Sends every message of the program to standard error; call once at start.
void InitToStandardError();

template <typename... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::info(format, std::forward<Args>(args)...);
}
template <typename... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::warn(format, std::forward<Args>(args)...);
}
template <typename... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::error(format, std::forward<Args>(args)...);
}

} // namespace base::log
