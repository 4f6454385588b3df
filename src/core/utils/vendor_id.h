#pragma once

#include <string>

namespace VNCore::Utils {

/// Identifies this device to the backend and to analytics. Main thread only.
class VendorID {
public:
    /// Made on first use and kept in the save data from then on.
    static std::string get();
    /// A new id for a device that has no identifier of its own.
    static std::string GetRandomVendorID();
};

}  // namespace VNCore::Utils
