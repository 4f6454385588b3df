#pragma once

#include <cstdint>
#include <string_view>

namespace VNGDPR::GDPR {

/// One answer in the save data, under its consent id: a version of the question, or the device's tracking flag.
struct StoredConsent {
    static StoredConsent Load(std::string_view consentID);
    /// Writes through to the disk, so that an answer is never asked for twice.
    static void Save(std::string_view consentID, bool agreed, std::int64_t time);

    bool answered = false;
    bool agreed = false;
    /// Epoch milliseconds.
    std::int64_t time = 0;
};

}  // namespace VNGDPR::GDPR
