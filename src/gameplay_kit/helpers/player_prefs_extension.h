#pragma once

#include <cstdint>
#include <string>

/// Longs and booleans straight in the preference store, outside the save buckets.
namespace VNGameplay::PlayerPrefsExtension {

/// `defaultValue` for a missing or empty entry, but 0 for one that is no number.
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
void SetLong(const std::string& key, std::int64_t value);

bool GetBool(const std::string& key, bool defaultValue);
void SetBool(const std::string& key, bool value);

}  // namespace VNGameplay::PlayerPrefsExtension
