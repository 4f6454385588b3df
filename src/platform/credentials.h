#pragma once

#include <optional>
#include <string>

namespace platform {

/// Protected storage for the few secrets of a player. Writes last at once. Main thread only.
class Credentials {
public:
    virtual ~Credentials() = default;

    virtual std::optional<std::string> Get(const std::string& name) = 0;
    /// A failure is logged, without the secret, and gives false.
    virtual bool Set(const std::string& name, const std::string& secret) = 0;
    virtual void Delete(const std::string& name) = 0;
};

}  // namespace platform
