/*
 * Holds the list of mapped keys for each record class, built when Of first meets the class and
 * reused after that. Of creates the entry and calls the record's AddMappings, which comes back
 * here through AddMapping. The other lookups only read.
 */
#include "backend/model/server_object_mappings.h"

#include <typeindex>
#include <unordered_map>

namespace VNServer::Server {

namespace {

using Mappings = std::vector<ServerObjectMappings::MapObject>;

std::unordered_map<std::type_index, Mappings> s_map;

Mappings* Find(const std::type_info& type) {
    const auto entry = s_map.find(type);
    return entry == s_map.end() ? nullptr : &entry->second;
}

}  // namespace

const Mappings& ServerObjectMappings::Of(const Requests::ServerObjectBase& record) {
    const std::type_info& type = typeid(record);
    if (const Mappings* known = Find(type)) return *known;
    // The entry has to come first, because AddMapping ignores a class without one. It also means
    // that a class with no keys is asked only once.
    CreateNewType(type);
    record.AddMappings();
    return *Find(type);
}

bool ServerObjectMappings::CreateNewType(const std::type_info& type) {
    return s_map.try_emplace(type).second;
}

void ServerObjectMappings::AddMapping(const std::type_info& type, MapObject mapping) {
    Mappings* mappings = Find(type);
    // Keeping the first mapping means that a subclass which calls its base's AddMappings first
    // cannot redirect a key such as "object_id" to another member.
    if (mappings && !GetValue(type, mapping.serverKey)) mappings->push_back(std::move(mapping));
}

const ServerObjectMappings::MapObject* ServerObjectMappings::GetValue(const std::type_info& type,
                                                                      std::string_view serverKey) {
    if (const Mappings* mappings = Find(type)) {
        for (const MapObject& mapping : *mappings) {
            if (mapping.serverKey == serverKey) return &mapping;
        }
    }
    return nullptr;
}

bool ServerObjectMappings::GetUploadable(const std::type_info& type, std::string_view serverKey) {
    const MapObject* mapping = GetValue(type, serverKey);
    return mapping && mapping->uploadable;
}

// Empty for a class whose mappings have not been declared yet, so call Of beforehand.
std::vector<std::string> ServerObjectMappings::GetKeys(const std::type_info& type) {
    std::vector<std::string> keys;
    if (const Mappings* mappings = Find(type)) {
        for (const MapObject& mapping : *mappings) keys.push_back(mapping.serverKey);
    }
    return keys;
}

}  // namespace VNServer::Server
