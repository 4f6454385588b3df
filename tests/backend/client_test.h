#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/cache/response_object_handler.h"
#include "backend/client/server.h"
#include "backend/json/json.h"
#include "backend/server_access.h"
#include "local_backend/local_backend.h"
#include "support/engine_test.h"

namespace VNCore {
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << VNServer::Json::Encode(value);
}
inline void PrintTo(const Table& table, std::ostream* out) {
    PrintTo(Value(table), out);
}
}  // namespace VNCore

namespace test {

inline VNCore::Table TableOf(std::string_view json) {
    return *VNServer::Json::Decode(json).value().As<VNCore::Table>();
}

inline local_backend::LocalBackend& Backend() {
    return platform::Service<local_backend::LocalBackend>();
}

/// What one caller was told.
struct Outcome {
    std::vector<VNServer::Server::Response> finished;
    std::vector<VNServer::Server::Response> cached;
    std::vector<VNCore::Table> errors;
};

/// The backend client on its own, against the local backend: no other module makes requests.
class ClientTest : public EngineTest {
protected:
    using Request = VNServer::Server::Request;
    using Server = VNServer::Server::Server;

    /// Long enough for one queue check and its answers.
    static constexpr double ROUND_TRIP = 0.7;

    /// Ends the client that there is, as if its process had died, and starts another on the same folder.
    void Restart() {
        m_server = nullptr;
        m_server = std::make_unique<Server>();
        m_server->Initialise(nullptr);
    }

    void StartWithPlayer() {
        Restart();
        const auto created = Ask({.method = "POST", .endpoint = "users", .forceDoRequest = true});
        ASSERT_TRUE(StepUntil([&] { return !created->finished.empty(); }));
        m_server->AuthDetails().SaveAuth(*created->finished.front());
    }

    std::shared_ptr<Outcome> Ask(Request request, std::int64_t cacheTimeout = 0, float responseTimeout = -1) {
        const auto outcome = std::make_shared<Outcome>();
        m_server->QueueRequest(
            std::move(request), "", [outcome](const auto& error) { outcome->errors.push_back(error); },
            [outcome](const auto& response) { outcome->finished.push_back(response); },
            [outcome](const auto& response) { outcome->cached.push_back(response); }, cacheTimeout, responseTimeout);
        return outcome;
    }

    /// Makes the request, and lets the backend answer it with these resources.
    std::shared_ptr<Outcome> Fetch(Request request, std::string_view resources) {
        Backend().ScriptResources(request.endpoint, resources);
        const auto outcome = Ask(std::move(request));
        Step(ROUND_TRIP);
        return outcome;
    }

    std::unique_ptr<Server> m_server;
};

}  // namespace test
