/*
 * Keeps one list that ties an object type name to a record class and a function that makes one. It
 * is searched by name to build records and by class to find the name, and a miss gives null or no
 * value.
 */
#include "backend/model/server_object_factory.h"

#include <algorithm>
#include <vector>

#include "backend/model/server_object_mappings.h"

namespace VNServer::Server {

namespace {

struct Registration {
    std::string name;
    const std::type_info* type;
    Requests::ServerObjectDocument* (*make)();
};

std::vector<Registration> s_registrations;

const Registration* Find(std::string_view name) {
    const auto found = std::ranges::find(s_registrations, name, &Registration::name);
    return found == s_registrations.end() ? nullptr : &*found;
}

}  // namespace

void ServerObjectFactory::Register(std::string_view objectType, const std::type_info& type,
                                   Requests::ServerObjectDocument* (*make)()) {
    if (Find(objectType)) return;
    s_registrations.push_back({std::string(objectType), &type, make});
    // Builds a throwaway record so that the class declares its mappings at registration. The entry
    // must already be in the list, since CreateInstance looks it up by name.
    ServerObjectMappings::Of(*CreateInstance(objectType));
}

Requests::Document ServerObjectFactory::CreateInstance(std::string_view objectType) {
    const Registration* registration = Find(objectType);
    return registration ? Requests::Document(registration->make()) : nullptr;
}

Requests::Document ServerObjectFactory::CreateFrom(const VNCore::Value& object) {
    const auto* table = object.As<VNCore::Table>();
    const auto* objectType = table ? table->Get("object_type").As<std::string>() : nullptr;
    Requests::Document record = objectType ? CreateInstance(*objectType) : nullptr;
    // A record exists only if the table was found, so the dereference holds. The parse is the full
    // one, with nothing left for Populate.
    if (record) record->ParseResponse(*table);
    return record;
}

std::optional<std::string> ServerObjectFactory::GetObjectType(const std::type_info& type) {
    for (const Registration& registration : s_registrations) {
        if (*registration.type == type) return registration.name;
    }
    return std::nullopt;
}

}  // namespace VNServer::Server
