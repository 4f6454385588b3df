#include "backend/requests/base_server.h"

#include "backend/server_access.h"
#include "engine/base/strings.h"

using namespace VNCore;

namespace VNServer::Requests {

void BaseOptions::UpdateArgs(Table& args) const {
    args.Set("limit", limit);
    if (sortBy) args.Set("sort_by", sortBy);
    if (hitsSize >= 0) args.Set("hits_size", hitsSize);
    if (orderSize >= 0) args.Set("order_size", orderSize);
    if (queryText) args.Set("query_text", queryText);
    if (filterBy) args.Set("filter_by", filterBy);
}

void BaseOptions::Queue(Server::Request request, ErrorCallback error, ResponseCallback success,
                        ResponseCallback cache) const {
    UpdateArgs(request.requestData.args);
    Arbor::Server()->AddRequest(std::move(request), requestGroupId, std::move(error), std::move(success),
                                std::move(cache), cacheTimeOut);
}

std::string BaseServer::GetRequestGroup() const {
    return engine::FullNameOf(typeid(*this)) + std::to_string(m_instanceId);
}

BaseOptions BaseServer::OptionsWith(std::int32_t cacheTimeOut, std::string requestGroupId) {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeOut;
    options.requestGroupId = std::move(requestGroupId);
    return options;
}

}  // namespace VNServer::Requests
