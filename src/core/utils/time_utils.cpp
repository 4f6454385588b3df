/*
 * Converts between milliseconds since the epoch and the UTC calendar, with the platform's Clock as
 * the source of the present time and the zone offset. Local time is the same count shifted by that
 * offset, so the UTC functions can read it unchanged. Divisions that find a second, day or weekday
 * round down, which keeps times before 1970 in the right one.
 */
#include "core/utils/time_utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "platform/clock.h"
#include "platform/service.h"

namespace VNCore::Utils {
namespace {

constexpr std::int64_t START_OF_YEAR_1 = -62'135'596'800'000;
constexpr std::int64_t END_OF_YEAR_9999 = 253'402'300'799'999;
constexpr int CALENDAR_BASE_YEAR = 1900;
constexpr int DAYS_IN_WEEK = 7;
// Day 0 was a Thursday, counting from Sunday as 0.
constexpr int WEEKDAY_OF_EPOCH = 4;

constexpr std::array MONTH_NAMES{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};

// Plain division would put -1 ms into second 0; the remainder of -1 moves it to second -1. The
// divisor must be positive.
std::int64_t DivideRoundingDown(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

std::int64_t UtcOffset() {
    return std::int64_t{platform::Service<platform::Clock>().UtcOffsetSeconds()} * TimeUtils::SECOND;
}

}  // namespace

std::int64_t TimeUtils::GetEpochTimeMills() {
    return platform::Service<platform::Clock>().EpochMilliseconds();
}

int TimeUtils::GetUTCOffsetHours() {
    // An offset of +5:30 gives 5, and -3:30 gives -3.
    return static_cast<int>(UtcOffset() / HOUR);
}

std::int64_t TimeUtils::GetLocalTimeMills() {
    return GetEpochTimeMills() + UtcOffset();
}

DateTime TimeUtils::GetDateTimeFromEpochTime(std::int64_t eventTime) {
    // The clamp also keeps the month valid as an index into MONTH_NAMES.
    const std::int64_t time = std::clamp(eventTime, START_OF_YEAR_1, END_OF_YEAR_9999);
    // For -1 ms this is second -1, or 23:59:59 on 31 December 1969, and the milliseconds come out
    // as 999, not negative.
    const std::time_t seconds = DivideRoundingDown(time, SECOND);
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return {.year = calendar.tm_year + CALENDAR_BASE_YEAR,
            .month = calendar.tm_mon + 1,
            .day = calendar.tm_mday,
            .hour = calendar.tm_hour,
            .minute = calendar.tm_min,
            .second = calendar.tm_sec,
            .millisecond = static_cast<double>(time - seconds * SECOND)};
}

std::int64_t TimeUtils::ConvertDateTimeToEpochTime(const DateTime& date) {
    std::tm calendar{};
    // timegm carries fields that are out of range: month 13 becomes January of the next year.
    calendar.tm_year = date.year - CALENDAR_BASE_YEAR;
    calendar.tm_mon = date.month - 1;
    calendar.tm_mday = date.day;
    calendar.tm_hour = date.hour;
    calendar.tm_min = date.minute;
    calendar.tm_sec = date.second;
    // llrint sends a half to the even neighbour.
    return timegm(&calendar) * SECOND + std::llrint(date.millisecond);
}

std::int64_t TimeUtils::GetDayNumber(std::int64_t eventTime) {
    return DivideRoundingDown(eventTime, MS_IN_DAYS);
}

std::string TimeUtils::GetDateStringFromEpochTime(std::int64_t eventTime) {
    const DateTime date = GetDateTimeFromEpochTime(eventTime);
    return fmt::format("{} {} {:04}", date.day, MONTH_NAMES[static_cast<std::size_t>(date.month - 1)], date.year);
}

std::string TimeUtils::GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime) {
    const DateTime date = GetDateTimeFromEpochTime(eventTime);
    return fmt::format("{}.{:02}.{:02}", date.day, date.month, date.year % 100);
}

std::int64_t TimeUtils::GetTimeMills(int year, int month, int day) {
    // 1 January 1970 gives 1000, so 0 never stands for a date from the epoch on.
    return std::max<std::int64_t>(ConvertDateTimeToEpochTime({.year = year, .month = month, .day = day, .second = 1}),
                                  0);
}

int TimeUtils::GetDayOfTheWeek(int offset) {
    const std::int64_t day = GetDayNumber(GetEpochTimeMills()) + WEEKDAY_OF_EPOCH + offset;
    // A remainder that is never negative: a day of -1 gives -1 + 7 = 6, Saturday. "Today" is the
    // UTC day, not the local one.
    return static_cast<int>(day - DivideRoundingDown(day, DAYS_IN_WEEK) * DAYS_IN_WEEK);
}

}  // namespace VNCore::Utils
