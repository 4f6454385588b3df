#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What differs between deployments: assets/Configs/App.json with the launch options laid over it. A member is named by
/// its dotted path, such as "backend.liveUrl". Every member has its default in App.json, so asking for one that is
/// missing or of another kind is a programming error and throws ConfigError.
class AppConfig {
public:
    /// Where the game reaches the local backend inside its own process.
    static constexpr std::string_view LOCAL_BACKEND_URL = "https://backend.parade.invalid/";

    explicit AppConfig(std::string_view defaultsJson);
    ~AppConfig();

    /// Objects merge member by member, anything else is replaced. A member that the defaults lack (except below an
    /// empty object), or one of another kind, throws ConfigError naming `source`.
    void Overlay(std::string_view json, std::string_view source);
    /// What "{backend}" stands for in every text; LOCAL_BACKEND_URL unless the launch options name another.
    void SetBackendUrl(std::string url) { m_backendUrl = std::move(url); }

    bool Has(std::string_view path) const;
    std::string Text(std::string_view path) const;
    double Number(std::string_view path) const;
    bool Flag(std::string_view path) const;
    std::vector<std::string> TextList(std::string_view path) const;
    /// Any member as JSON text, for those with a structure of their own.
    std::string Json(std::string_view path) const;

private:
    struct Document;

    std::unique_ptr<Document> m_document;
    std::string m_backendUrl{LOCAL_BACKEND_URL};
};

}  // namespace platform
