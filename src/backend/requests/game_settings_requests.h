/*
 * Declares the request for the settings and a class that passes the outcome to its delegate, which
 * has separate methods for an answer, a cached answer and a failure.
 */
#pragma once

#include "backend/requests/base_server.h"

namespace VNServer::Requests {

struct GameSettingsRequest {
    static void RequestGameSettings(const BaseOptions& options, ErrorCallback error, ResponseCallback success,
                                    ResponseCallback cache);
};

/// Fetches the settings document.
class GameSettingsServer : public BaseServer {
public:
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetGameSettingsSuccess(const Response& response) = 0;
        virtual void GetGameSettingsCache(const Response& response) = 0;
        virtual void GetGameSettingsFail() = 0;
    };

    explicit GameSettingsServer(IDelegate& delegate) : m_delegate(delegate) {}

    void GetGameSettings(std::int32_t cacheTimeout);

private:
    // Held by reference and not owned, so the delegate must outlive this object.
    IDelegate& m_delegate;
};

}  // namespace VNServer::Requests
