#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace platform {

namespace detail {

template <class Interface>
inline std::shared_ptr<Interface> s_service;

[[noreturn]] void FailMissingService(const std::type_info& type);

}  // namespace detail

/// Installs the implementation of a device service or vendor SDK, replacing any earlier one. The application does this
/// before the first scene loads; a test does it to put its own double in place.
template <class Interface>
void Provide(std::shared_ptr<Interface> implementation) {
    detail::s_service<Interface> = std::move(implementation);
}

/// The installed implementation, or null.
template <class Interface>
Interface* FindService() {
    return detail::s_service<Interface>.get();
}

/// The installed implementation. Asking for one that was never provided is a programming error and throws.
template <class Interface>
Interface& Service() {
    Interface* implementation = FindService<Interface>();
    if (!implementation) detail::FailMissingService(typeid(Interface));
    return *implementation;
}

}  // namespace platform
