#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "backend/model/server_object.h"

namespace VNServer::Server {

/// The keys of every record class, in declaration order. It only grows. Main thread only.
class ServerObjectMappings {
public:
    struct MapObject {
        std::string serverKey;
        /// From the record's ServerObjectBase to the field; the same in every instance of the class.
        std::ptrdiff_t offset;
        const Fields::Kind* kind;
        bool uploadable;
        /// For a number from outside that some reader could not live with at its extremes.
        std::optional<Fields::Bounds> bounds;
    };

    /// The mappings of the record's class, which declares them at the first call.
    static const std::vector<MapObject>& Of(const Requests::ServerObjectBase& record);

    /// False when the class already has an entry.
    static bool CreateNewType(const std::type_info& type);
    /// Does nothing for a class without an entry, or a key that is already mapped.
    static void AddMapping(const std::type_info& type, MapObject mapping);
    /// Null when the class has no such key.
    static const MapObject* GetValue(const std::type_info& type, std::string_view serverKey);
    static bool GetUploadable(const std::type_info& type, std::string_view serverKey);
    static std::vector<std::string> GetKeys(const std::type_info& type);
};

}  // namespace VNServer::Server
