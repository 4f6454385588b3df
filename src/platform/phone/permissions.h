#pragma once

#include <string>

namespace platform {

/// What the player has allowed the application to do. Main thread only.
class Permissions {
public:
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

    virtual ~Permissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    /// Puts the question to the player; the answer shows in IsGranted later.
    virtual void Request(const std::string& permission) = 0;
};

}  // namespace platform
