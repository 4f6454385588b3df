#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save_data/bucket_base.h"
#include "core/save_data/saved_collections.h"
#include "engine/base/handle.h"

namespace VNCore::SaveData {

/// Routes every save key to the bucket that owns it. An entry is named by its key followed by its sub-key. A key that
/// no bucket owns reads as the default, and writes to it are dropped. Every entry was checked against its owner's
/// declaration when the buckets were loaded, so a read only takes what is there, or the default when nothing is.
class SaveDataManager : public engine::Tracked {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        /// Appends the game's own buckets.
        virtual void CreateProjectBuckets(BucketList& buckets) = 0;
    };

    /// Creates and loads every bucket.
    void Initialise(IDelegate* del);
    void AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket);
    BucketBase* GetBucketForKey(std::string_view key) const;

    // Without an entry, all but GetLong fall back on the preference that older versions kept under the bare key.
    int GetInt(std::string_view key, std::string_view subKey, int defaultValue) const;
    float GetFloat(std::string_view key, std::string_view subKey, float defaultValue) const;
    bool GetBool(std::string_view key, std::string_view subKey, bool defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::string_view subKey, std::int64_t defaultValue) const;
    std::optional<std::string> GetString(std::string_view key, std::string_view subKey,
                                         std::optional<std::string> defaultValue) const;
    /// For an entry that is always a text.
    std::string GetText(std::string_view key, std::string_view subKey, std::string defaultValue) const;
    List GetList(std::string_view key, std::string_view subKey) const;
    /// The sub-keys under which `key` has an entry, in the order they were first written.
    std::vector<std::string> SubKeysOf(std::string_view key) const;
    TemplateDictionary GetDictionary(std::string_view key, std::string_view subKey) const;

    void SetValue(std::string_view key, std::string_view subKey, Value value);
    void SetInt(std::string_view key, std::string_view subKey, int value);
    void SetFloat(std::string_view key, std::string_view subKey, float value);
    void SetBool(std::string_view key, std::string_view subKey, bool value);
    void SetLong(std::string_view key, std::string_view subKey, std::int64_t value);
    void SetString(std::string_view key, std::string_view subKey, const std::optional<std::string>& value);
    void SetList(std::string_view key, std::string_view subKey, List list);
    void SetDictionary(std::string_view key, std::string_view subKey, TemplateDictionary dictionary);

    void DeleteKey(std::string_view key, std::string_view subKey);
    /// Also deletes the older preference of that name.
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Second names of the operations above.
    int GetIntInternal(std::string_view key, std::string_view subKey, int defaultValue) const {
        return GetInt(key, subKey, defaultValue);
    }
    float GetFloatInternal(std::string_view key, std::string_view subKey, float defaultValue) const {
        return GetFloat(key, subKey, defaultValue);
    }
    bool GetBoolInternal(std::string_view key, std::string_view subKey, bool defaultValue) const {
        return GetBool(key, subKey, defaultValue);
    }
    std::int64_t GetLongInternal(std::string_view key, std::string_view subKey, std::int64_t defaultValue) const {
        return GetLong(key, subKey, defaultValue);
    }
    std::optional<std::string> GetStringInternal(std::string_view key, std::string_view subKey,
                                                 std::optional<std::string> defaultValue) const {
        return GetString(key, subKey, std::move(defaultValue));
    }
    void SetIntInternal(std::string_view key, std::string_view subKey, int value) { SetInt(key, subKey, value); }
    void SetFloatInternal(std::string_view key, std::string_view subKey, float value) { SetFloat(key, subKey, value); }
    void SetBoolInternal(std::string_view key, std::string_view subKey, bool value) { SetBool(key, subKey, value); }
    void SetLongInternal(std::string_view key, std::string_view subKey, std::int64_t value) {
        SetLong(key, subKey, value);
    }
    void SetStringInternal(std::string_view key, std::string_view subKey, const std::optional<std::string>& value) {
        SetString(key, subKey, value);
    }
    void DeleteKeyInternal(std::string_view key, std::string_view subKey) { DeleteKey(key, subKey); }
    void DeleteKeyInternal(std::string_view key) { DeleteKey(key); }
    void DeleteAllInternal() { DeleteAll(); }

    void LoadFromDisk();
    /// Hands the changed buckets to the preference store.
    void SaveToDisk();
    /// SaveToDisk, then flushes the preference store.
    void Save();
    void DoOnApplicationPause(bool pause);
    void DoOnApplicationQuit() { Save(); }

    void RemoveAnyOldKeys();
    std::string CutLegacyKey(std::string_view fullKey) const;
    virtual bool WantsServerTransfer() const { return false; }

protected:
    virtual void CreateBuckets();
    virtual void TransferAnyDataBetweenBuckets();

private:
    const Value* Find(std::string_view key, std::string_view subKey) const;
    /// The entry, if there is one that the type can take.
    template <class T>
    std::optional<T> Read(std::string_view key, std::string_view subKey) const;
    bool HasOlderPreference(std::string_view key) const;
    /// Nothing when there is no holder.
    std::optional<Table> GetHolder(std::string_view key, std::string_view subKey,
                                   std::initializer_list<const char*> members) const;
    void SetHolder(std::string_view key, std::string_view subKey, Table holder);

    IDelegate* m_delegate = nullptr;
    BucketList m_buckets;
    BucketMap m_keyBucketDict;
};

}  // namespace VNCore::SaveData
