#pragma once

#include <string>

namespace platform {

/// Facts about the device, read once at launch. The screen's size is the Window's.
struct Device {
    /// The same in every run on this device, and of no use to any other application.
    std::string uniqueId;
    /// ISO 639-1 in lower case: "en".
    std::string language = "en";
    /// ISO 3166-1 in upper case: "US"; "" when the device names none.
    std::string region;
    std::string model;
    /// With its version.
    std::string operatingSystem;
    std::string processor;
    int memoryMegabytes = 0;
    /// Chooses between the two stores and their wording.
    bool isIos = false;
};

}  // namespace platform
