#pragma once

#include <cstdint>
#include <string>

namespace VNCore::Utils {

/// A reading of the UTC calendar and clock. Months and days count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

/// The time base of the whole framework: milliseconds since 1970-01-01 00:00 UTC. Safe on any thread.
class TimeUtils {
public:
    static constexpr int SECOND = 1000;
    static constexpr int MINUTE = 60 * SECOND;
    static constexpr int HOUR = 60 * MINUTE;
    static constexpr int DAY = 24 * HOUR;
    static constexpr std::int64_t MS_IN_DAYS = DAY;

    static std::int64_t GetEpochTimeMills();
    static std::int64_t GetEpochTimeSeconds() { return GetEpochTimeMills() / SECOND; }
    static double MillisecondsToSeconds(std::int64_t milliseconds) {
        return static_cast<double>(milliseconds) / SECOND;
    }
    /// Truncated toward zero.
    static int GetUTCOffsetHours();
    /// Now, moved by the time zone's offset, so that its date-time is what the device's own clock shows.
    static std::int64_t GetLocalTimeMills();

    /// Stops at the ends of the years 1 and 9999.
    static DateTime GetDateTimeFromEpochTime(std::int64_t eventTime);
    static std::int64_t ConvertDateTimeToEpochTime(const DateTime& date);
    /// The number of the calendar day that holds that time; 0 is the epoch's.
    static std::int64_t GetDayNumber(std::int64_t eventTime);
    /// "7 March 2021"
    static std::string GetDateStringFromEpochTime(std::int64_t eventTime);
    /// "7.03.21"
    static std::string GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime);
    /// One second past midnight of that date; 0 for dates before the epoch.
    static std::int64_t GetTimeMills(int year, int month, int day);
    /// The weekday `offset` days from today, with Sunday as 0.
    static int GetDayOfTheWeek(int offset);
};

}  // namespace VNCore::Utils
