#pragma once

#include <cstdint>

namespace VNCore::Stats {

/// Tells analytics how long a session of more than a second was, and what the player was looking at when it ended.
void ReportSession(std::int64_t startTime, std::int64_t endTime);

}  // namespace VNCore::Stats
