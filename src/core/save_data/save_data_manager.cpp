/*
 * Routes reads and writes of save keys to the buckets that own them, and takes all buckets
 * together through start, saving and deletion. Initialise has to come first: it creates the
 * buckets, fills the map from key to owner, loads, and then lets the buckets move and drop old
 * keys. The owner is found by the key alone, while the value lies under key and sub-key joined. A
 * key without an owner reads as the default and ignores writes. Changes stay in memory until Save
 * writes the records and flushes the store.
 */
#include "core/save_data/save_data_manager.h"

#include <algorithm>

#include "core/core_access.h"
#include "core/localisation/localisation_access.h"
#include "core/save_data/buckets.h"
#include "core/utils/json_serializer.h"
#include "core/vornel.h"
#include "core/web/download_budget.h"
#include "engine/base/contain.h"
#include "engine/base/strings.h"
#include "platform/credentials.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace VNCore::SaveData {

using Utils::JsonSerializer;

namespace {

// Lists and dictionaries are saved as JSON text in an ordinary text entry: a list as
// {"savedList":[1,2]}, a dictionary as {"key":["a"],"value":[1]}. These names are part of the
// stored format.
constexpr const char* HOLDER_LIST = "savedList";
constexpr const char* HOLDER_KEYS = "key";
constexpr const char* HOLDER_VALUES = "value";

platform::Preferences& Store() {
    return platform::Service<platform::Preferences>();
}

std::string FullKey(std::string_view key, std::string_view subKey) {
    return std::string(key).append(subKey);
}

// Null when the member is missing or is no list. The pointer leads into `holder`, which has to
// outlive it.
const List* ListIn(const Table& holder, std::string_view member) {
    return holder.Get(member).As<List>();
}

// The fold runs from left to right, so the buckets are added in the order in which the types are
// written.
template <class... Buckets>
void AddBuckets(SaveDataManager& manager) {
    (manager.AddBucket(std::make_unique<Buckets>(), false), ...);
}

}  // namespace

namespace {

/// Once a run: the player learns that progress is at risk, and why, without a notice at every pause.
void TellOfFailedSave(platform::Files::WriteFailure why) {
    static bool s_hasTold = false;
    // exchange raises the flag and returns its earlier value, so the first call goes on and each
    // later one stops here, whatever its reason.
    if (std::exchange(s_hasTold, true)) return;
    using Failure = platform::Files::WriteFailure;
    const char* reason = why == Failure::DISK_FULL     ? "SaveFailed.DiskFull"
                         : why == Failure::READ_ONLY   ? "SaveFailed.ReadOnly"
                         : why == Failure::NOT_ALLOWED ? "SaveFailed.NotAllowed"
                         : why == Failure::GONE        ? "SaveFailed.Gone"
                                                       : "SaveFailed.Other";
    engine::Contain("telling of a failed save", [reason] {
        // A flush can fail while these are not there, and the notice needs them for its text.
        if (!Arbor::Core() || !Arbor::Localisation()) return;
        Vornel::ShowPopUpInfo({}, Vornel::GetLocalisedText("SaveFailed.Title", {Vornel::GetLocalisedText(reason)}));
    });
}

}  // namespace

void SaveDataManager::Initialise(IDelegate* del) {
    // Has to be set before CreateBuckets, which asks the delegate for the game's own buckets.
    m_delegate = del;
    Store().OnFailedFlush(TellOfFailedSave);
    // Saves come before caches: the game's own downloads can be fetched again, a solved case cannot.
    Store().OnDiskFull([] { return WebResources::DownloadBudget::LetAllGo() > 0; });
    CreateBuckets();
    // Throws std::logic_error if two buckets claim the same key, before anything has been loaded.
    for (const auto& bucket : m_buckets) bucket->AddKeys(m_keyBucketDict);
    LoadFromDisk();
    // Moving comes before removing, so that a bucket can hand an old key on before it is dropped.
    // Both need the loaded values.
    TransferAnyDataBetweenBuckets();
    RemoveAnyOldKeys();
}

void SaveDataManager::CreateBuckets() {
    AddBuckets<BucketDevice, BucketUseStats, BucketDebug, BucketGameCore, BucketCore, BucketAds, BucketGDPR,
               BucketProducts, BucketSpecialOffer, BucketCrossPromotion, BucketXPromo, BucketAudio, BucketRating,
               BucketHaptic, BucketClientAB, BucketAnalyticsProviderLocalStorage, BucketAnalytics, BucketAttribution>(
        *this);

    BucketList projectBuckets;
    if (m_delegate) m_delegate->CreateProjectBuckets(projectBuckets);
    // The framework's buckets are already in place, so a game's bucket with the same record name
    // is dropped and the framework's stays.
    for (auto& bucket : projectBuckets) AddBucket(std::move(bucket), false);
}

void SaveDataManager::AddBucket(std::unique_ptr<BucketBase> bucket, bool allowReplaceBucket) {
    const auto existing = std::find_if(m_buckets.begin(), m_buckets.end(), [&](const auto& other) {
        return other->GetBucketKey() == bucket->GetBucketKey();
    });
    if (existing != m_buckets.end()) {
        // The new bucket is destroyed on return, since this method owns it.
        if (!allowReplaceBucket) return;
        for (auto& [key, owner] : m_keyBucketDict) {
            // The routes have to change before the erase below, which destroys the old bucket and
            // would leave them pointing at nothing.
            if (owner == existing->get()) owner = bucket.get();
        }
        // Erasing has to come before push_back, which may move the vector's storage and make
        // `existing` invalid. The replacement ends up last in the order of loading and saving.
        m_buckets.erase(existing);
    }
    m_buckets.push_back(std::move(bucket));
}

BucketBase* SaveDataManager::GetBucketForKey(std::string_view key) const {
    // Looks for the declared key exactly, without any sub-key: "agreed_" finds its owner,
    // "agreed_eu" finds none.
    const auto entry = m_keyBucketDict.find(key);
    return entry == m_keyBucketDict.end() ? nullptr : entry->second;
}

const Value* SaveDataManager::Find(std::string_view key, std::string_view subKey) const {
    const BucketBase* bucket = GetBucketForKey(key);
    // For the key "agreed_" and the sub-key "eu", the owner of "agreed_" is asked for "agreed_eu".
    // The pointer leads into the bucket's table, so it should not be held across a change to that
    // bucket.
    return bucket ? bucket->GetValue(FullKey(key, subKey)) : nullptr;
}

bool SaveDataManager::HasOlderPreference(std::string_view key) const {
    // Asks for a value that lies in the preference store under the bare key, outside any bucket
    // record. Keys that no bucket owns are not looked up there.
    return GetBucketForKey(key) && Store().HasKey(key);
}

template <class T>
std::optional<T> SaveDataManager::Read(std::string_view key, std::string_view subKey) const {
    const Value* value = Find(key, subKey);
    T element{};
    // A missing entry and one that does not convert to T look the same to the caller: both give
    // nothing.
    return value && FromSaved(*value, element) ? std::optional(element) : std::nullopt;
}

int SaveDataManager::GetInt(std::string_view key, std::string_view subKey, int defaultValue) const {
    // The bucket is asked first, then the value under the bare key in the preference store, then
    // the default. A value written since then through SetInt therefore hides the older one.
    if (const auto value = Read<int>(key, subKey)) return *value;
    return HasOlderPreference(key) ? Store().GetInt(key, defaultValue) : defaultValue;
}

float SaveDataManager::GetFloat(std::string_view key, std::string_view subKey, float defaultValue) const {
    if (const auto value = Read<float>(key, subKey)) return *value;
    return HasOlderPreference(key) ? Store().GetFloat(key, defaultValue) : defaultValue;
}

bool SaveDataManager::GetBool(std::string_view key, std::string_view subKey, bool defaultValue) const {
    // Only 1 counts as true, so a stored 2 reads as false. The default makes the same trip: true
    // becomes 1 and comes back as true.
    return GetInt(key, subKey, defaultValue ? 1 : 0) == 1;
}

std::int64_t SaveDataManager::GetLong(std::string_view key, std::string_view subKey, std::int64_t defaultValue) const {
    const Value* value = Find(key, subKey);
    // Unlike GetInt and GetFloat, this does not look for an older preference: a missing entry
    // gives the default at once.
    if (!value) return defaultValue;
    const bool isText = value->Is<std::string>();
    if (const auto integer = Read<std::int64_t>(key, subKey)) return *integer;
    // Text that is no number reads as 0, as it always has.
    return isText ? 0 : defaultValue;
}

std::optional<std::string> SaveDataManager::GetString(std::string_view key, std::string_view subKey,
                                                      std::optional<std::string> defaultValue) const {
    if (const Value* value = Find(key, subKey)) {
        // A stored null is an answer of its own and gives nothing, not the default. An entry that
        // is neither null nor text gives the default, without a look at the older preference.
        if (value->IsNull()) return std::nullopt;
        const auto* text = value->As<std::string>();
        return text ? std::optional(*text) : defaultValue;
    }
    return HasOlderPreference(key) ? Store().GetString(key, defaultValue.value_or("")) : defaultValue;
}

namespace {

/// The holder of a list or dictionary, when it is one with all of `members` lists and names none of them twice.
std::optional<Table> HolderOf(const Value& saved, std::initializer_list<const char*> members) {
    const auto* text = saved.As<std::string>();
    if (!text) return std::nullopt;
    std::vector<std::string> repeated;
    Value holder = JsonSerializer::JsonDecode(*text, repeated);
    Table* table = holder.As<Table>();
    if (!table || !repeated.empty()) return std::nullopt;
    for (const char* member : members) {
        if (!ListIn(*table, member)) return std::nullopt;
    }
    return std::move(*table);
}

}  // namespace

std::string SaveDataManager::GetText(std::string_view key, std::string_view subKey, std::string defaultValue) const {
    // The default is copied into the first call and so is still there for the second, which covers
    // a stored null. The caller gets a text in every case.
    return GetString(key, subKey, defaultValue).value_or(defaultValue);
}

std::vector<std::string> SaveDataManager::SubKeysOf(std::string_view key) const {
    std::vector<std::string> subKeys;
    const BucketBase* bucket = GetBucketForKey(key);
    if (!bucket) return subKeys;
    for (const Table::Entry& entry : bucket->GetData()) {
        // An entry whose name equals the key gives an empty sub-key; "time_agreed_eu" gives "eu"
        // for "time_agreed_".
        if (entry.key.starts_with(key)) subKeys.push_back(entry.key.substr(key.size()));
    }
    return subKeys;
}

List SaveDataManager::GetList(std::string_view key, std::string_view subKey) const {
    const auto holder = GetHolder(key, subKey, {HOLDER_LIST});
    // The list is known to be there, because HolderOf gives nothing unless each requested member
    // is one. The result is a copy, so changing it does not change the save until SetList is
    // called.
    return holder ? *ListIn(*holder, HOLDER_LIST) : List();
}

TemplateDictionary SaveDataManager::GetDictionary(std::string_view key, std::string_view subKey) const {
    const auto holder = GetHolder(key, subKey, {HOLDER_KEYS, HOLDER_VALUES});
    return holder ? TemplateDictionary{*ListIn(*holder, HOLDER_KEYS), *ListIn(*holder, HOLDER_VALUES)}
                  : TemplateDictionary();
}

std::optional<Table> SaveDataManager::GetHolder(std::string_view key, std::string_view subKey,
                                                std::initializer_list<const char*> members) const {
    const auto text = GetString(key, subKey, std::nullopt);
    // An empty text is treated like a missing entry and is not handed to the decoder.
    if (!text || text->empty()) return std::nullopt;
    return HolderOf(Value(*text), members);
}

void SaveDataManager::SetValue(std::string_view key, std::string_view subKey, Value value) {
    // Without an owner the value is dropped and nothing is logged, so a new key must first be
    // declared in a bucket.
    if (BucketBase* bucket = GetBucketForKey(key)) bucket->SetValue(FullKey(key, subKey), std::move(value));
}

void SaveDataManager::SetInt(std::string_view key, std::string_view subKey, int value) {
    SetValue(key, subKey, value);
}

void SaveDataManager::SetFloat(std::string_view key, std::string_view subKey, float value) {
    SetValue(key, subKey, value);
}

void SaveDataManager::SetBool(std::string_view key, std::string_view subKey, bool value) {
    SetValue(key, subKey, value ? 1 : 0);
}

void SaveDataManager::SetLong(std::string_view key, std::string_view subKey, std::int64_t value) {
    SetValue(key, subKey, ToSaved(value));
}

void SaveDataManager::SetString(std::string_view key, std::string_view subKey,
                                const std::optional<std::string>& value) {
    SetValue(key, subKey, value);
}

void SaveDataManager::SetList(std::string_view key, std::string_view subKey, List list) {
    SetHolder(key, subKey, {{HOLDER_LIST, std::move(list)}});
}

void SaveDataManager::SetDictionary(std::string_view key, std::string_view subKey, TemplateDictionary dictionary) {
    SetHolder(key, subKey, {{HOLDER_KEYS, std::move(dictionary.key)}, {HOLDER_VALUES, std::move(dictionary.value)}});
}

void SaveDataManager::SetHolder(std::string_view key, std::string_view subKey, Table holder) {
    // Encoding comes before the write, so a holder that cannot be encoded never reaches the
    // bucket.
    if (const auto json = JsonSerializer::JsonEncode(std::move(holder))) {
        SetString(key, subKey, json);
    } else {
        platform::Log::Warning("{} holds a number that cannot be saved, and keeps its earlier value",
                               FullKey(key, subKey));
    }
}

void SaveDataManager::DeleteKey(std::string_view key, std::string_view subKey) {
    if (BucketBase* bucket = GetBucketForKey(key)) bucket->DeleteKey(FullKey(key, subKey));
}

void SaveDataManager::DeleteKey(std::string_view key) {
    DeleteKey(key, {});
    // Without this, the getters that fall back to the older preference would find it again and the
    // deleted value would seem to return.
    if (HasOlderPreference(key)) Store().DeleteKey(key);
}

void SaveDataManager::DeleteAll() {
    // Only the contents go: the buckets and their routes stay, so values can be set again straight
    // away.
    for (const auto& bucket : m_buckets) bucket->DeleteAll();
}

void SaveDataManager::LoadFromDisk() {
    for (const auto& bucket : m_buckets) bucket->LoadFromDisk();
}

void SaveDataManager::SaveToDisk() {
    // Each bucket decides for itself whether it has anything to write. The records only reach the
    // store here; the flush is left to Save.
    for (const auto& bucket : m_buckets) bucket->SaveToDisk();
}

void SaveDataManager::Save() {
    SaveToDisk();
    // Has to follow SaveToDisk, or the flush would miss the records just written.
    Store().Flush();
    // The player's key is written only when it changes: were its file deleted, the next start would make a new player.
    if (auto* credentials = platform::FindService<platform::Credentials>()) credentials->Keep();
}

void SaveDataManager::DoOnApplicationPause(bool pause) {
    // Only going into the pause saves; coming back from it does nothing.
    if (pause) Save();
}

void SaveDataManager::TransferAnyDataBetweenBuckets() {
    // The hooks get the manager itself and may read and write through it, but must not add a
    // bucket, which could invalidate this loop.
    for (const auto& bucket : m_buckets) bucket->TransferAnyKeysToAnotherBucket(*this);
}

void SaveDataManager::RemoveAnyOldKeys() {
    for (const auto& bucket : m_buckets) bucket->RemoveAnyOldKeys(*this);
}

std::string SaveDataManager::CutLegacyKey(std::string_view fullKey) const {
    for (const auto& bucket : m_buckets) {
        // The first bucket with an answer wins, in the order of creation. An empty answer counts
        // as none, and if no bucket recognises the key it comes back unchanged.
        if (auto key = bucket->CutLegacyKey(fullKey); key && !key->empty()) return std::move(*key);
    }
    return std::string(fullKey);
}

}  // namespace VNCore::SaveData
