/*
 * Declares the records of the case catalogue and the classes that ask for it. A LevelServer is
 * made with a delegate, and GetLevels starts the fetch, whose answers come back through that
 * delegate. The records carry the cases, and a separate LevelOrder gives their sequence.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/model/server_object.h"
#include "backend/requests/base_server.h"

// The backend's catalogue of cases.
namespace GameRequests {

using VNServer::Server::CacheSearchCriteria;
using VNServer::Server::ErrorCallback;
using VNServer::Server::Response;
using VNServer::Server::ResponseCallback;

struct Level : VNServer::Requests::ServerObjectDocument {
    std::string name;
    std::string levelType;
    std::string categoryID;
    /// The name of the case's LevelData.
    std::string clientID;
    // ServerLevelData passes this on as the case's difficulty, which picks its pool.
    int difficultyOrder = 0;

    void AddMappings() const override;
};

struct LevelOrder : VNServer::Requests::ServerObjectDocument {
    /// Object ids of Level records.
    std::vector<std::string> orderedLevelIDs;

    void AddMappings() const override;
};

struct LevelRequest {
    static void GetLevels(const VNServer::Requests::BaseOptions& options, CacheSearchCriteria hits,
                          std::vector<CacheSearchCriteria> helpers, ErrorCallback error, ResponseCallback finished,
                          ResponseCallback cache);
};

/// Fetches the catalogue. The delegate may hear of it twice: from the cache, and fresh.
class LevelServer : public VNServer::Requests::BaseServer {
public:
    // Implemented by whoever wants the catalogue.
    struct IDelegate {
        virtual ~IDelegate() = default;
        virtual void GetLevelsSuccess(const Response& response) = 0;
        virtual void GetLevelsFail(const VNCore::Table& error) = 0;
    };

    explicit LevelServer(IDelegate& delegate) : m_delegate(delegate) {}

    void GetLevels();

private:
    void GetLevelsSuccessCallback(const Response& response) { m_delegate.GetLevelsSuccess(response); }
    // Leads to the same method as a fresh answer, so the delegate cannot tell the two apart and
    // must cope with being filled again.
    void CacheCallBack(const Response& response) { m_delegate.GetLevelsSuccess(response); }
    static void GetLevelsFailedCallback(const VNCore::Table& error);

    // Held by reference and not owned, so the delegate must outlive this server.
    IDelegate& m_delegate;
};

}  // namespace GameRequests
