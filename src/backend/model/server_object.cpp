/*
 * Moves data between backend tables and the members of a record, driven by the class's mapping
 * list. Each mapping gives a key, a byte offset and a kind that converts: FillFields walks the
 * list to read a table, GenerateFields to write one. A lazy ParseResponse keeps a copy of the
 * table and runs only the partial parse, and Populate does the rest later. GenerateHashTable
 * populates first, whereas GenerateFields writes the members as they stand.
 */
#include "backend/model/server_object.h"

#include <utility>

#include "backend/model/server_object_factory.h"
#include "backend/model/server_object_mappings.h"

using namespace VNCore;

namespace VNServer::Requests {

using Fields::FillMode;
using Fields::Form;
using Server::ServerObjectMappings;

namespace {

FillMode ModeFor(bool initEmptyArrays) {
    return initEmptyArrays ? FillMode::INIT_EMPTY_ARRAYS : FillMode::MERGE;
}

}  // namespace

ServerObjectBase::~ServerObjectBase() = default;

bool ServerObjectBase::IsNewer(const ServerObjectBase*) const {
    return true;
}

void ServerObjectBase::Initialise(const std::string&) {}

void ServerObjectBase::ParseResponePartial(const Table&, bool) {}

std::optional<std::string> ServerObjectBase::GetObjectID() const {
    return std::nullopt;
}

std::vector<std::string> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return {};
}

void ServerObjectBase::ParseResponse(const Table& table, bool populateNow) {
    if (populateNow) {
        // Drops a table still waiting from an earlier lazy parse, which a later Populate would
        // otherwise write over these values.
        m_responseData = nullptr;
        ParseResponseInternal(table, false);
    } else {
        m_responseData = std::make_shared<Table>(table);
        ParseResponePartial(table, false);
    }
}

void ServerObjectBase::ParseResponseInternal(const Table& table, bool initEmptyArrays) {
    const std::optional<Table> adjusted = Adjusted(table);
    FillFields(adjusted ? *adjusted : table, ModeFor(initEmptyArrays));
}

void ServerObjectBase::ParseResponseForKeys(const Table& table, const std::vector<std::string>& keys,
                                            bool initEmptyArrays) {
    Table chosen;
    for (const std::string& key : keys) chosen.Set(key, table.Get(key));
    ParseResponseInternal(chosen, initEmptyArrays);
}

void ServerObjectBase::Populate() {
    // The exchange empties the member before parsing, so the table is used once and a further
    // Populate does nothing.
    if (const auto pending = std::exchange(m_responseData, nullptr)) ParseResponseInternal(*pending, false);
}

Table ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) {
    Populate();
    return GenerateFields(onlyUploadableFields ? Form::UPLOADABLE_KEYS : Form::ALL_KEYS);
}

// Copies by way of a table, so only mapped members carry over: updatedOn does, m_writeToDisk does
// not. `other` is not const because generating its table populates it first.
void ServerObjectBase::Clone(ServerObjectBase& other) {
    ParseResponseInternal(other.GenerateHashTable(false), true);
}

void ServerObjectBase::FillFields(const Table& table, FillMode mode) {
    for (const auto& mapping : ServerObjectMappings::Of(*this)) {
        const Value* entry = table.Find(mapping.serverKey);
        // An absent key skips the clamp as well, so a member's default is not forced into the
        // bounds.
        if (!entry) continue;
        void* field = reinterpret_cast<char*>(this) + mapping.offset;
        mapping.kind->fill(field, *entry, mode);
        if (mapping.bounds) mapping.kind->clamp(field, *mapping.bounds);
    }
}

Table ServerObjectBase::GenerateFields(Form form) const {
    Table table;
    for (const auto& mapping : ServerObjectMappings::Of(*this)) {
        if (form == Form::UPLOADABLE_KEYS && !mapping.uploadable) continue;
        const void* field = reinterpret_cast<const char*>(this) + mapping.offset;
        table.Set(mapping.serverKey, mapping.kind->generate(field, form));
    }
    return table;
}

void ServerObjectBase::MapField(std::string_view serverKey, const void* field, const Fields::Kind& kind,
                                bool uploadable, std::optional<Fields::Bounds> bounds) const {
    // Measured from the ServerObjectBase part, the same point that FillFields and GenerateFields
    // add it to. Because typeid sees the dynamic class, keys that a base class declares are stored
    // under the subclass being mapped.
    const std::ptrdiff_t offset = static_cast<const char*>(field) - reinterpret_cast<const char*>(this);
    ServerObjectMappings::AddMapping(typeid(*this), {std::string(serverKey), offset, &kind, uploadable, bounds});
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* other) const {
    const auto* document = dynamic_cast<const ServerObjectDocument*>(other);
    if (!document) return true;
    // The comparison is strict: with 200 cached, a copy stamped 200 does not replace it and one
    // stamped 201 does.
    return !document->DisableOverwriteCache() && updatedOn > document->updatedOn;
}

void ServerObjectDocument::Initialise(const std::string& generatedID) {
    objectID = generatedID;
    isTempObject = true;
    objectType = Server::ServerObjectFactory::GetObjectType(typeid(*this)).value_or("");
}

void ServerObjectDocument::AddMappings() const {
    AddMapping("object_id", objectID);
    AddMapping("object_type", objectType);
    AddMapping("deleted_on", deletedOn);
    AddMapping("created_on", createdOn);
    AddMapping("updated_on", updatedOn);
}

void ServerObjectDocument::ParseResponePartial(const Table& table, bool initEmptyArrays) {
    // GetKeys only reads what is already declared, so this temporary makes sure that the base
    // document's own keys exist. They are what a lazy parse fills at once, leaving a subclass's
    // further keys to Populate.
    ServerObjectMappings::Of(ServerObjectDocument());
    ParseResponseForKeys(table, ServerObjectMappings::GetKeys(typeid(ServerObjectDocument)), initEmptyArrays);
}

}  // namespace VNServer::Requests
