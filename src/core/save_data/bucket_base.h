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

#include "core/save_data/saved_value.h"
#include "core/utils/value.h"

namespace VNCore::SaveData {

class BucketBase;
class SaveDataManager;

using BucketMap = std::map<std::string, BucketBase*, std::less<>>;

/// Owns a fixed set of save keys, declared with what each may hold, and keeps their values as one compressed entry of
/// the preference store.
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
    /// Reads the record of both generations of the preference store and checks every entry against its declaration.
    /// An entry that fails is taken from the generation before where that one passes, and else reads as absent; a
    /// record that cannot be read at all, or is an empty text, is taken whole from the generation before. What fails
    /// is copied aside under a name that DamagedPath gives, once, and logged by name; the mended record is written at
    /// the next save, and the store keeps the damaged file from becoming the generation before. Of an entry that the
    /// record holds twice, the first stands.
    void LoadFromDisk();
    /// Where a damaged record of this bucket is kept, in the persistent folder.
    std::string DamagedPath() const;
    const std::vector<SavedValue>& Declared() const { return m_declared; }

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
    BucketBase(std::string bucketKey, std::initializer_list<SavedValue> declared);

    std::set<std::string, std::less<>> m_keysToIgnoreOnServerLoad;

private:
    std::string EntriesJson() const;
    static Table RecordOf(std::string_view entries);
    /// The entry against its declaration, if it has one.
    SaveData::Checked CheckEntry(std::string_view key, Value value) const;
    /// Every entry that passes its declaration, in the form its kind is written in; the names of those that fail are
    /// added to `failed`, with why.
    Table Passing(const Table& entries, std::vector<std::string>& failed) const;
    /// False while the copy cannot be written.
    bool KeepDamagedRecord();

    std::string m_bucketKey;
    std::vector<SavedValue> m_declared;
    Table m_data;
    bool m_needsSaveToDisk = false;
    bool m_recievedRecentServerData = false;
    /// What failed at the load, still to be kept aside: the store is not written until it is.
    std::optional<std::string> m_damagedRecord;
};

using BucketList = std::vector<std::unique_ptr<BucketBase>>;

}  // namespace VNCore::SaveData
