#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/value.h"

namespace VNCore::SaveData {

class BucketBase;
class SaveDataManager;

using BucketMap = std::map<std::string, BucketBase*, std::less<>>;

/// Owns a fixed set of save keys, and keeps their values as one compressed entry of the preference store.
class BucketBase {
public:
    static constexpr const char* KEY_VERSION = "version";
    static constexpr const char* KEY_DATA = "data";
    static constexpr const char* KEY_COMPRESSED = "compressed";

    virtual ~BucketBase() = default;

    /// The name of its entry in the preference store.
    const std::string& GetBucketKey() const { return m_bucketKey; }
    /// Routes this bucket's keys to it. Throws std::logic_error for a key that already has an owner.
    virtual void AddKeys(BucketMap& keyBucketDict);

    const Table& GetData() const { return m_data; }
    /// Null when there is no such entry.
    const Value* GetValue(std::string_view key) const { return m_data.Find(key); }
    void SetValue(std::string key, Value value);
    void DeleteKey(std::string_view key);
    /// Also deletes what is stored.
    void DeleteAll();

    /// Writes only after a change, and does not flush the preference store. A record too large to be read back is not
    /// written, and neither is one that would replace a damaged record before a copy of it is kept.
    void SaveToDisk();
    /// A damaged record is copied aside under a name that DamagedPath gives, and the bucket takes the record of the
    /// generation before of the preference store. Of an entry that the record holds twice, the first stands.
    void LoadFromDisk();
    /// Where a damaged record of this bucket is kept, in the persistent folder.
    std::string DamagedPath() const;
    /// Takes out an entry that its reader cannot take, once a copy of it is kept beside the damaged records, and puts
    /// `replacement` in its place if there is one. The entry stays while no copy can be written, so that nothing is
    /// lost: false then.
    bool SetDamagedEntryAside(std::string_view key, std::optional<Value> replacement = std::nullopt);
    /// The entry as the generation before held it, for a reader that finds this one damaged; null when that had none.
    const Value* PreviousValue(std::string_view key);

    /// The stored record. It leaves out any entry that could not be read back.
    Table BuildCompressedData() const;
    Table GetCompressedData() const { return BuildCompressedData(); }
    /// The entries of a stored record; nothing when it is damaged. Names that it holds twice are added to `repeated`.
    static std::optional<Table> BuildDecompressedData(const Table& data);
    static std::optional<Table> BuildDecompressedData(const Table& data, std::vector<std::string>& repeated);

    /// Takes from another copy of the record the entries that this bucket lacks.
    void HandleServerData(const Table& data);
    /// Takes the other copy's integer under `param` + `append` if it is the greater.
    virtual void CompareKeysGreater(const Table& serverData, std::string_view param, std::string_view append);
    bool GetRecievedServerDataFlag() const { return m_recievedRecentServerData; }
    void SetRecievedServerDataFlag(bool recieved) { m_recievedRecentServerData = recieved; }

    // Hooks for a bucket whose keys change between versions.
    virtual void RemoveAnyOldKeys(SaveDataManager& /*saveDataManager*/) {}
    virtual void TransferAnyKeysToAnotherBucket(SaveDataManager& /*saveDataManager*/) {}
    virtual void ProcessDataFromDisk() {}
    virtual void HandleLegacyServerData(const Table& /*data*/) {}
    virtual void HandleBucketServerData(const Table& /*data*/) {}
    virtual std::optional<std::string> CutLegacyKey(std::string_view /*fullKey*/) const { return std::nullopt; }

protected:
    BucketBase(std::string bucketKey, std::initializer_list<const char*> keys);

    std::set<std::string, std::less<>> m_keysToIgnoreOnServerLoad;

private:
    std::string EntriesJson() const;
    static Table RecordOf(std::string_view entries);
    void SetDamagedRecordAside(std::string record);
    /// The entries of the generation before, once asked for; null when it had none that can be read.
    const Table* PreviousData();
    void TakePreviousRecord();
    /// False while the copy cannot be written.
    bool KeepDamagedRecord();

    std::string m_bucketKey;
    std::vector<const char*> m_keys;
    Table m_data;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;
    /// A damaged record that is still in the store, because no copy of it could be kept yet.
    std::optional<std::string> m_damagedRecord;
    std::optional<Table> m_previousData;
    bool m_hasReadPrevious = false;
};

using BucketList = std::vector<std::unique_ptr<BucketBase>>;

}  // namespace VNCore::SaveData
