#pragma once

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace platform {

/// Warns once for each host and reason that a TLS check failed for, however often it fails. Safe on any thread.
class TlsWarnings {
public:
    void Note(const std::string& host, const std::string& reason);

private:
    std::mutex m_mutex;
    std::set<std::pair<std::string, std::string>> m_given;
};

}  // namespace platform
