#include "core/web/content_address.h"

#include "platform/app_config.h"
#include "platform/service.h"

namespace VNCore::WebResources {

std::string ContentAddress(std::string_view path) {
    std::string address = platform::Service<platform::AppConfig>().Text("backend.contentUrl");
    // Without the slash, a path such as "@elsewhere.example/" would become part of the host.
    if (!address.ends_with('/') && !path.starts_with('/')) address += '/';
    return address.append(path);
}

}  // namespace VNCore::WebResources
