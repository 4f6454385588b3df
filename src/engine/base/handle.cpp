/*
 * Throws the logic error behind a dereferenced empty handle, spelling out the pointer type
 * concerned.
 */
#include "engine/base/handle.h"

#include <stdexcept>

#include "engine/base/strings.h"

namespace engine::detail {

void FailEmptyHandle(const std::type_info& type) {
    throw std::logic_error("use of an empty handle: " + FullNameOf(type));
}

}  // namespace engine::detail
