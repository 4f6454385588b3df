#include "core/save_data/bucket_base.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/utils/application.h"
#include "core/utils/compression.h"
#include "core/utils/json_serializer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace VNCore::SaveData {

using platform::Preferences;
using platform::Service;
using Utils::Compression;
using Utils::JsonSerializer;

namespace {

std::optional<Table> DecodeTable(std::string_view json, std::vector<std::string>* repeated = nullptr) {
    Value value = repeated ? JsonSerializer::JsonDecode(json, *repeated) : JsonSerializer::JsonDecode(json);
    Table* table = value.As<Table>();
    if (!table) return std::nullopt;
    return std::move(*table);
}

/// One entry that the reader rejects would cost the whole bucket at the next start.
bool CanBeReadBack(const Table::Entry& entry) {
    if (entry.value.Is<std::int32_t>() || entry.value.Is<std::string>()) return true;
    const auto json = JsonSerializer::JsonEncode(Table{entry});
    return json && DecodeTable(*json);
}

}  // namespace

BucketBase::BucketBase(std::string bucketKey, std::initializer_list<const char*> keys)
    : m_bucketKey(std::move(bucketKey)), m_keys(keys) {}

void BucketBase::AddKeys(BucketMap& keyBucketDict) {
    for (const char* key : m_keys) {
        const auto [entry, isNew] = keyBucketDict.emplace(key, this);
        if (isNew) continue;
        throw std::logic_error(fmt::format("the save key \"{}\" belongs to both {} and {}", key,
                                           entry->second->GetBucketKey(), m_bucketKey));
    }
}

void BucketBase::SetValue(std::string key, Value value) {
    m_data.Set(std::move(key), std::move(value));
    m_needsSaveToDisk = true;
}

void BucketBase::DeleteKey(std::string_view key) {
    if (m_data.Remove(key)) m_needsSaveToDisk = true;
}

void BucketBase::DeleteAll() {
    m_data.Clear();
    m_needsSaveToDisk = false;
    Service<Preferences>().DeleteKey(m_bucketKey);
}

void BucketBase::SaveToDisk() {
    if (!m_needsSaveToDisk || (m_damagedRecord && !KeepDamagedRecord())) return;
    m_needsSaveToDisk = false;

    std::string entries = EntriesJson();
    if (entries.size() > Compression::MAX_INFLATED_SIZE || m_data.size() >= JsonSerializer::MAX_VALUES) {
        platform::Log::Error("The saved data of {} has grown too large to be read back, and keeps its last record",
                             m_bucketKey);
        return;
    }
    Service<Preferences>().SetString(m_bucketKey, JsonSerializer::JsonEncode(RecordOf(entries)).value());
}

void BucketBase::LoadFromDisk() {
    Preferences& store = Service<Preferences>();
    // Two fallbacks tell a text from an entry of another kind.
    const std::string stored = store.GetString(m_bucketKey, "0");
    if (!store.HasKey(m_bucketKey)) {
        // Nothing saved yet.
    } else if (stored != store.GetString(m_bucketKey, "1")) {
        const int integer = store.GetInt(m_bucketKey, 0);
        SetDamagedRecordAside(integer == store.GetInt(m_bucketKey, 1) ? std::to_string(integer)
                                                                      : fmt::format("{}", store.GetFloat(m_bucketKey)));
        TakePreviousRecord();
    } else if (!stored.empty()) {
        std::vector<std::string> repeated;
        const auto record = DecodeTable(stored);
        auto data = record ? BuildDecompressedData(*record, repeated) : std::nullopt;
        if (!data) {
            SetDamagedRecordAside(stored);
            TakePreviousRecord();
        } else if (m_data = std::move(*data); !repeated.empty()) {
            platform::Log::Warning("The saved data of {} holds {} more than once", m_bucketKey,
                                   fmt::format("\"{}\"", fmt::join(repeated, "\", \"")));
            // The first stands: a later one is what a careless merge appended.
            SetDamagedRecordAside(stored);
        }
    }
    ProcessDataFromDisk();
}

const Table* BucketBase::PreviousData() {
    if (!std::exchange(m_hasReadPrevious, true)) {
        const auto stored = Service<Preferences>().PreviousString(m_bucketKey);
        const auto record = stored ? DecodeTable(*stored) : std::nullopt;
        if (record) m_previousData = BuildDecompressedData(*record);
    }
    return m_previousData ? &*m_previousData : nullptr;
}

const Value* BucketBase::PreviousValue(std::string_view key) {
    const Table* previous = PreviousData();
    return previous ? previous->Find(key) : nullptr;
}

void BucketBase::TakePreviousRecord() {
    const Table* previous = PreviousData();
    if (!previous) return;
    m_data = *previous;
    m_needsSaveToDisk = true;
    platform::Log::Warning("The saved data of {} is taken from the previous generation", m_bucketKey);
}

std::string BucketBase::DamagedPath() const {
    return Service<platform::Files>().PersistentFolder() + "/" + m_bucketKey + ".bucket";
}

void BucketBase::SetDamagedRecordAside(std::string record) {
    m_damagedRecord = std::move(record);
    // Replaced at the next save even without a change, or every start would keep one more copy of it.
    m_needsSaveToDisk = true;
    if (!KeepDamagedRecord()) {
        platform::Log::Error("The saved data of {} is damaged, and stays as it is until a copy of it can be kept",
                             m_bucketKey);
    }
}

bool BucketBase::KeepDamagedRecord() {
    const auto kept = Service<platform::Files>().KeepAside(DamagedPath(), *m_damagedRecord);
    if (!kept) return false;
    platform::Log::Warning("The saved data of {} is damaged and is not used; it is kept as {}", m_bucketKey, *kept);
    m_damagedRecord.reset();
    return true;
}

bool BucketBase::SetDamagedEntryAside(std::string_view key, std::optional<Value> replacement) {
    const Value* value = m_data.Find(key);
    if (!value) return true;
    const auto entry = JsonSerializer::JsonEncode(Table{{std::string(key), *value}});
    const auto kept = entry ? Service<platform::Files>().KeepAside(DamagedPath(), *entry) : std::nullopt;
    if (!kept) {
        platform::Log::Error("The saved entry {} of {} is damaged, and stays as it is until a copy of it can be kept",
                             key, m_bucketKey);
        return false;
    }
    platform::Log::Warning("The saved entry {} of {} is damaged{}; it is kept as {}", key, m_bucketKey,
                           replacement ? "" : " and is not used", *kept);
    if (replacement) {
        SetValue(std::string(key), std::move(*replacement));
    } else {
        DeleteKey(key);
    }
    return true;
}

std::string BucketBase::EntriesJson() const {
    Table storable;
    for (const Table::Entry& entry : m_data) {
        if (CanBeReadBack(entry)) storable.Set(entry.key, entry.value);
    }
    return JsonSerializer::JsonEncode(std::move(storable)).value();
}

Table BucketBase::BuildCompressedData() const {
    return RecordOf(EntriesJson());
}

Table BucketBase::RecordOf(std::string_view entries) {
    return {{KEY_VERSION, Utils::Application::GetApplicationVersion()},
            {KEY_COMPRESSED, true},
            {KEY_DATA, Compression::CompressStringGZip(entries)}};
}

std::optional<Table> BucketBase::BuildDecompressedData(const Table& data) {
    std::vector<std::string> repeated;
    return BuildDecompressedData(data, repeated);
}

std::optional<Table> BucketBase::BuildDecompressedData(const Table& data, std::vector<std::string>& repeated) {
    // Older versions stored the entries directly.
    const Value* compressed = data.Find(KEY_COMPRESSED);
    if (!compressed || *compressed == Value(false)) return data;

    const auto* packed = data.Get(KEY_DATA).As<std::string>();
    if (!compressed->Is<bool>() || !packed) return std::nullopt;
    const auto json = Compression::DecompressStringGZip(*packed);
    return json ? DecodeTable(*json, &repeated) : std::nullopt;
}

void BucketBase::HandleServerData(const Table& data) {
    const auto entries = BuildDecompressedData(data);
    if (!entries) return;
    for (const auto& [key, value] : *entries) {
        if (!m_data.Contains(key) && !m_keysToIgnoreOnServerLoad.contains(key)) SetValue(key, value);
    }
    HandleBucketServerData(*entries);
}

void BucketBase::CompareKeysGreater(const Table& serverData, std::string_view param, std::string_view append) {
    const std::string key = std::string(param).append(append);
    const auto* ours = m_data.Get(key).As<std::int32_t>();
    const auto* theirs = serverData.Get(key).As<std::int32_t>();
    if (ours && theirs && *ours < *theirs) SetValue(key, *theirs);
}

}  // namespace VNCore::SaveData
