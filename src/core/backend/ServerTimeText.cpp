/*
 * Converts between a UTC time point and a fixed 20-character text. Parse checks the layout first,
 * then the digits, then the ranges and the calendar date; each step relies on the one before it.
 * Format writes the same layout in whole seconds.
 */
#include "core/backend/ServerTimeText.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace core {
namespace {

// Reads `count` decimal digits, so "07" gives 0, then 0 * 10 + 7 = 7; a sign or a space gives
// none. The caller must make sure that the range lies inside the text.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::optional<std::chrono::system_clock::time_point> ServerTimeText::Parse(std::string_view text) {
    // 0123456789012345678 9
    // yyyy-MM-dd HH:mm:ss Z
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // Refuses days that the calendar lacks: 2023-02-29 fails, while 2024-02-29 passes.
    if (!date.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days{date} + std::chrono::hours{*hour} + std::chrono::minutes{*minute} +
           std::chrono::seconds{*second};
}

std::string ServerTimeText::Format(std::chrono::system_clock::time_point time) {
    // Rounds down to the whole second, so 12:00:00.999 is written as 12:00:00.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}Z", std::chrono::floor<std::chrono::seconds>(time));
}

} // namespace core
