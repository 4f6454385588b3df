/*
 * Rethrows the exception being handled to learn its type, so it must be called from within a catch
 * block.
 */
#include "engine/base/contain.h"

#include <exception>

#include "platform/log.h"

namespace engine::detail {

void LogCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        platform::Log::Error("{} threw: {}", where, error.what());
    } catch (...) {
        platform::Log::Error("{} threw", where);
    }
}

}  // namespace engine::detail
