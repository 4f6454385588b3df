#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "backend/model/server_object.h"

namespace VNServer::Server {

/// Maps the backend's object type names to record classes. Names are compared exactly. Main thread only.
class ServerObjectFactory {
public:
    /// The first registration of a name wins.
    template <class T>
    static void RegisterType(std::string_view objectType) {
        Register(objectType, typeid(T), []() -> Requests::ServerObjectDocument* { return new T(); });
    }

    /// Null for a name that is not registered.
    static Requests::Document CreateInstance(std::string_view objectType);
    /// A record of the class that the table's "object_type" names, filled from it; null for any other value.
    static Requests::Document CreateFrom(const VNCore::Value& object);
    /// The first name under which exactly this class is registered.
    static std::optional<std::string> GetObjectType(const std::type_info& type);

private:
    static void Register(std::string_view objectType, const std::type_info& type,
                         Requests::ServerObjectDocument* (*make)());
};

}  // namespace VNServer::Server
