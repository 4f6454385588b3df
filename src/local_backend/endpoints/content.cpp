#include "engine/assets/resources.h"
#include "engine/base/strings.h"
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

// The path is only a key into the index of the resources, so it cannot lead out of the folder.
Reply GetContent(Call& call) {
    const std::string path = "Content/" + call.rest;
    auto file = engine::Resources::ReadFile(path.substr(0, path.rfind('.')));
    if (!file || engine::ToLower(file->path) != engine::ToLower(path)) return Reply::Error(NOT_FOUND, "No such file");
    return Reply::Raw({.status = OK, .body = std::move(file->bytes)});
}

const Endpoint GET_CONTENT("GET", "content/*", &GetContent, Endpoint::Access::ANYONE);

}  // namespace

}  // namespace local_backend
