#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/model/fields.h"
#include "core/utils/value.h"

namespace VNServer::Server {
struct QueueItem;
}  // namespace VNServer::Server

namespace VNServer::Requests {

/// Base of every backend record and of every part nested in one. A record declares its keys once, and that serves
/// filling, the upload form and the cache file:
///
///     struct Prize : ServerObjectBase {
///         std::int32_t amount = 1;
///         std::shared_ptr<Cost> cost;
///
///         void AddMappings() const override;
///     };
///
///     void Prize::AddMappings() const {
///         AddMapping("amount", amount);
///         AddMapping("cost", cost);
///     }
///
/// A field is a bool, int32, int64, float, string, raw Table or record; a vector or string-keyed map of fields; or an
/// optional or shared_ptr of one, which stays empty until a value arrives. Filling never fails: an entry that is
/// missing, null or of a kind that does not convert leaves its field alone, except that any other value where a record
/// or a list belongs reads as an empty one. Main thread only.
class ServerObjectBase {
public:
    ServerObjectBase() = default;
    ServerObjectBase(const ServerObjectBase&) = default;
    ServerObjectBase(ServerObjectBase&&) = default;
    ServerObjectBase& operator=(const ServerObjectBase&) = default;
    ServerObjectBase& operator=(ServerObjectBase&&) = default;
    virtual ~ServerObjectBase();

    /// Whether this copy should replace `other` in the cache.
    virtual bool IsNewer(const ServerObjectBase* other) const;
    virtual void Initialise(const std::string& generatedID);
    /// Runs once per class, when its keys are first needed.
    virtual void AddMappings() const = 0;
    virtual void ParseResponePartial(const VNCore::Table& table, bool initEmptyArrays);
    virtual std::optional<std::string> GetObjectID() const;
    /// The ids of the records that must be cached together with this one.
    virtual std::vector<std::string> GetCacheDependecies();

    /// Without `populateNow`, all but the partial parse waits for Populate.
    void ParseResponse(const VNCore::Table& table, bool populateNow = true);
    void ParseResponseInternal(const VNCore::Table& table, bool initEmptyArrays);
    void ParseResponseForKeys(const VNCore::Table& table, const std::vector<std::string>& keys, bool initEmptyArrays);
    void Populate();
    VNCore::Table GenerateHashTable(bool onlyUploadableFields);
    VNCore::Table PopulateHashTable(bool onlyUploadableFields) { return GenerateHashTable(onlyUploadableFields); }
    void Clone(ServerObjectBase& other);
    /// Hooks for debugging, which do nothing in a shipped game.
    static void Print(std::string_view /*message*/, int /*system*/) {}
    static void SetAllMappingsShouldNowBeCreated() {}

    void FillFields(const VNCore::Table& table, Fields::FillMode mode);
    VNCore::Table GenerateFields(Fields::Form form) const;

    void SetWriteToDisk() { m_writeToDisk = true; }
    bool ShouldWriteToDisk() const { return m_writeToDisk; }

    /// A record that has one survives ServerCache::Clear.
    const std::shared_ptr<Server::QueueItem>& QueueItemDependancy() const { return m_dependantQueueItem; }
    void SetQueueItemDependancy(std::shared_ptr<Server::QueueItem> item) { m_dependantQueueItem = std::move(item); }

protected:
    static constexpr bool UPLOADABLE = true;

    /// What filling reads instead of `table`, for a record that puts values of its own in for some; none reads the
    /// table as it is.
    virtual std::optional<VNCore::Table> Adjusted(const VNCore::Table& /*table*/) const { return std::nullopt; }

    /// `field` must be a member of this record. The first mapping of a key wins.
    template <class T>
    void AddMapping(std::string_view serverKey, const T& field, bool uploadable = false) const {
        MapField(serverKey, &field, Fields::KIND_OF<T>, uploadable, std::nullopt);
    }
    /// A number, or a list of them, that filling clamps to `bounds`.
    template <class T>
        requires Fields::IS_BOUNDABLE<T>
    void AddMapping(std::string_view serverKey, const T& field, Fields::Bounds bounds) const {
        MapField(serverKey, &field, Fields::KIND_OF<T>, false, bounds);
    }

private:
    void MapField(std::string_view serverKey, const void* field, const Fields::Kind& kind, bool uploadable,
                  std::optional<Fields::Bounds> bounds) const;

    /// Held only while a lazy parse is unfinished.
    std::shared_ptr<const VNCore::Table> m_responseData;
    std::shared_ptr<Server::QueueItem> m_dependantQueueItem;
    bool m_writeToDisk = false;
};

/// A top-level record. A subclass's AddMappings calls this one first.
class ServerObjectDocument : public ServerObjectBase {
public:
    bool IsNewer(const ServerObjectBase* other) const override;
    void Initialise(const std::string& generatedID) override;
    void AddMappings() const override;
    void ParseResponePartial(const VNCore::Table& table, bool initEmptyArrays) override;
    std::optional<std::string> GetObjectID() const override { return objectID; }
    /// While a cached record says true, no other copy replaces it.
    virtual bool DisableOverwriteCache() const { return false; }

    std::string objectID;
    std::string objectType;
    std::int64_t deletedOn = 0;
    std::int64_t createdOn = 0;
    std::int64_t updatedOn = 0;
    /// Made on the client, with a generated id.
    bool isTempObject = false;
};

using Document = std::shared_ptr<ServerObjectDocument>;

}  // namespace VNServer::Requests
