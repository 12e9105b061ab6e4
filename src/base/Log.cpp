/*
 * Replaces spdlog's default logger, which the functions in Log.h write through, with one on
 * standard error.
 */
#include "base/Log.h"

#include <spdlog/sinks/stdout_sinks.h>

namespace base::log {

void InitToStandardError() {
    auto logger = spdlog::stderr_logger_st("matinee");
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    spdlog::set_default_logger(std::move(logger));
}

} // namespace base::log
