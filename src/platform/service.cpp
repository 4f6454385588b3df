/*
 * Turns a lookup of an absent service into a std::logic_error naming its type.
 */
#include "platform/service.h"

#include <stdexcept>
#include <string>

namespace platform::detail {

void FailMissingService(const std::type_info& type) {
    throw std::logic_error(std::string("no platform service is provided for ") + type.name());
}

}  // namespace platform::detail
