/*
 * Keeps the entries of one bucket in memory and moves them to and from a single record in the
 * preference store: the entries as JSON, compressed, inside a small outer JSON table. Loading
 * reads two generations of that record, checks their entries against the declarations and mends
 * what fails from the earlier generation. Changes only raise m_needsSaveToDisk, and SaveToDisk
 * turns the whole table into a record again. When a load finds damage in the current record,
 * m_damagedRecord holds the copy still to be put aside, and no save replaces the record until that
 * has succeeded.
 */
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

// JSON that decodes to something other than a table, such as a bare number or a list, gives
// nothing, just like text that does not decode. With `repeated`, the decoder also reports the
// names it met more than once.
std::optional<Table> DecodeTable(std::string_view json, std::vector<std::string>* repeated = nullptr) {
    Value value = repeated ? JsonSerializer::JsonDecode(json, *repeated) : JsonSerializer::JsonDecode(json);
    Table* table = value.As<Table>();
    if (!table) return std::nullopt;
    return std::move(*table);
}

/// One entry that the reader rejects would cost the whole bucket at the next start.
bool CanBeReadBack(const Table::Entry& entry) {
    // Integers and texts pass without a trial. Any other value, such as a float or a list, is
    // encoded in a table of its own and decoded again, so each such entry costs a round trip at
    // every save.
    if (entry.value.Is<std::int32_t>() || entry.value.Is<std::string>()) return true;
    const auto json = JsonSerializer::JsonEncode(Table{entry});
    return json && DecodeTable(*json);
}

}  // namespace

BucketBase::BucketBase(std::string bucketKey, std::initializer_list<SavedValue> declared)
    : m_bucketKey(std::move(bucketKey)), m_declared(declared) {}

void BucketBase::AddKeys(BucketMap& keyBucketDict) {
    for (const SavedValue& declared : m_declared) {
        const char* key = declared.key;
        // emplace leaves an existing owner in place, so `entry` then points at the bucket that
        // came first and the message can name both. A key declared twice within one bucket throws
        // too.
        const auto [entry, isNew] = keyBucketDict.emplace(key, this);
        if (isNew) continue;
        throw std::logic_error(fmt::format("the save key \"{}\" belongs to both {} and {}", key,
                                           entry->second->GetBucketKey(), m_bucketKey));
    }
}

void BucketBase::SetValue(std::string key, Value value) {
    m_needsSaveToDisk = true;
    // The check gets a view of the key, which must therefore stay intact until it is moved into
    // the table below.
    SaveData::Checked checked = CheckEntry(key, std::move(value));
    if (!checked.Passed()) {
        // The store holds only what its declarations allow, so that no save writes what no load could take.
        platform::Log::Warning("The saved data of {} is damaged: {} ({}; {})", m_bucketKey, key, checked.why,
                               checked.value ? "the rest is kept" : "it is not kept");
    }
    if (checked.value) {
        m_data.Set(std::move(key), std::move(*checked.value));
    } else {
        // A refused value also takes away the one it was meant to replace, so the key reads as
        // absent afterwards.
        m_data.Remove(key);
    }
}

void BucketBase::DeleteKey(std::string_view key) {
    // Deleting a key that is not there changes nothing and so causes no write.
    if (m_data.Remove(key)) m_needsSaveToDisk = true;
}

void BucketBase::DeleteAll() {
    m_data.Clear();
    // The stored record goes as well, so a change still pending must not make the next save write
    // an empty one in its place.
    m_needsSaveToDisk = false;
    Service<Preferences>().DeleteKey(m_bucketKey);
}

void BucketBase::SaveToDisk() {
    // The copy is attempted only when there is something to write. If it fails, the flag stays up
    // and the next save tries both again.
    if (!m_needsSaveToDisk || (m_damagedRecord && !KeepDamagedRecord())) return;
    m_needsSaveToDisk = false;

    std::string entries = EntriesJson();
    // The limit applies to the text after decompression, so the size is taken before compressing.
    // The flag is already down here: a bucket that has grown too large is not encoded again until
    // something in it changes.
    if (entries.size() > Compression::MAX_INFLATED_SIZE || m_data.size() >= JsonSerializer::MAX_VALUES) {
        platform::Log::Error("The saved data of {} has grown too large to be read back, and keeps its last record",
                             m_bucketKey);
        return;
    }
    Service<Preferences>().SetString(m_bucketKey, JsonSerializer::JsonEncode(RecordOf(entries)).value());
}

namespace {

/// A bucket's record as one generation of the preference store holds it.
struct StoredRecord {
    // ABSENT means that nothing is stored, which is no damage and is not logged. `entries` is
    // filled only for READ, `bytes` for both other states.
    enum class State { ABSENT, DAMAGED, READ };
    State state = State::ABSENT;
    Table entries;
    /// As stored, for a copy.
    std::string bytes;
    // Set only for DAMAGED, and worded to continue a log line, as in "the record cannot be read,
    // so nothing of it is left".
    std::string why;
    // A record with repeated names still counts as READ; LoadFromDisk decides what to do about
    // them.
    std::vector<std::string> repeated;
};

StoredRecord ReadRecord(const Preferences::Entry* stored) {
    StoredRecord record;
    if (!stored) return record;
    // Damage is assumed from here on, so that each early return reports it; only the last step
    // changes the state to READ.
    record.state = StoredRecord::State::DAMAGED;
    const auto* text = std::get_if<std::string>(stored);
    if (!text) {
        // The number is kept as its text, so a stored 7 gives the bytes "7".
        record.bytes = std::visit([](const auto& number) { return fmt::format("{}", number); }, *stored);
        record.why = "is a number, not a record";
        return record;
    }
    record.bytes = *text;
    if (text->empty()) {
        // No save writes one, so it is what damage left, not "nothing saved".
        record.why = "is an empty text, not a record";
        return record;
    }
    const auto table = DecodeTable(*text);
    auto entries = table ? BucketBase::BuildDecompressedData(*table, record.repeated) : std::nullopt;
    if (!entries) {
        record.why = "cannot be read";
        return record;
    }
    record.entries = std::move(*entries);
    record.state = StoredRecord::State::READ;
    return record;
}

}  // namespace

SaveData::Checked BucketBase::CheckEntry(std::string_view key, Value value) const {
    const SavedValue* declared = DeclarationOf(m_declared, key);
    // An entry that no key declares is one of an older version: it is kept as it is.
    return declared ? Check(*declared, value) : SaveData::Checked{std::move(value), {}};
}

Table BucketBase::Passing(const Table& entries, std::vector<std::string>& failed) const {
    Table passed;
    for (const auto& [key, value] : entries) {
        SaveData::Checked checked = CheckEntry(key, value);
        // A value of which only a part is usable counts as failed here, so the earlier generation
        // supplies nothing but whole values.
        if (checked.Passed()) {
            passed.Set(key, std::move(*checked.value));
        } else {
            failed.push_back(fmt::format("{} ({})", key, checked.why));
        }
    }
    return passed;
}

void BucketBase::LoadFromDisk() {
    using State = StoredRecord::State;
    Preferences& store = Service<Preferences>();
    const StoredRecord now = ReadRecord(store.Stored(m_bucketKey));
    const StoredRecord before = ReadRecord(store.StoredBefore(m_bucketKey));
    auto& files = Service<platform::Files>();

    std::vector<std::string> failedBefore;
    // Stays empty when the earlier generation is absent or damaged, so the lookups below simply
    // find nothing in it.
    const Table earlier = before.state == State::READ ? Passing(before.entries, failedBefore) : Table();
    if (before.state == State::DAMAGED || !failedBefore.empty()) {
        // The next flush may replace that generation: a copy of what it held is kept first.
        const auto kept = files.KeepAside(DamagedPath(), before.bytes);
        platform::Log::Warning(
            "The previous generation of the saved data of {} {}; it is kept as {}", m_bucketKey,
            before.state == State::DAMAGED ? before.why : fmt::format("is damaged: {}", fmt::join(failedBefore, ", ")),
            kept.value_or("nothing, since no copy could be written"));
    }

    m_data.Clear();
    std::vector<std::string> failed;
    std::string copy;
    // An absent record takes neither branch: the bucket stays empty even if the earlier generation
    // has entries, so what DeleteAll removed does not come back.
    if (now.state == State::DAMAGED) {
        copy = now.bytes;
        m_data = earlier;
        failed.push_back(
            fmt::format("the record {}, so {}", now.why,
                        before.state == State::READ ? "the previous generation's is taken" : "nothing of it is left"));
    } else if (now.state == State::READ) {
        // Collects the failing entries with their original values, since the copy must show what
        // was found and not what replaced it.
        Table damage;
        for (const auto& [key, value] : now.entries) {
            SaveData::Checked checked = CheckEntry(key, value);
            if (checked.Passed()) {
                m_data.Set(key, std::move(*checked.value));
                continue;
            }
            damage.Set(key, value);
            // A list that lost some elements keeps the rest; any other value is the previous generation's, if that
            // one passes, or else its reader's default.
            const Value* good = checked.value ? nullptr : earlier.Find(key);
            if (checked.value) {
                m_data.Set(key, std::move(*checked.value));
            } else if (good) {
                m_data.Set(key, *good);
            }
            failed.push_back(fmt::format("{} ({}; {})", key, checked.why,
                                         checked.value ? "the rest stands"
                                         : good        ? "the previous generation's is taken"
                                                       : "it reads as its default"));
        }
        if (!now.repeated.empty()) {
            // The first stands: a later one is what a careless merge appended.
            copy = now.bytes;
            failed.push_back(
                fmt::format("\"{}\" more than once (the first stands)", fmt::join(now.repeated, "\", \"")));
        }
        // Without a whole-record copy chosen above, only the failing entries are kept aside. If
        // they cannot be encoded, the full record is kept instead.
        if (copy.empty() && !damage.empty()) copy = JsonSerializer::JsonEncode(damage).value_or(now.bytes);
    }
    // Damage in the previous generation alone does not lead here: its copy was made above, and it
    // neither forces nor blocks a save.
    if (!failed.empty()) {
        platform::Log::Warning("The saved data of {} is damaged: {}", m_bucketKey, fmt::join(failed, ", "));
        // Must be set before KeepDamagedRecord runs, which reads it without checking. If that call
        // fails, it stays set and holds back every SaveToDisk until a copy succeeds.
        m_damagedRecord = std::move(copy);
        // Written again at the next save, and the damaged file never becomes the generation before.
        m_needsSaveToDisk = true;
        store.SetLoadedDamaged();
        if (!KeepDamagedRecord()) {
            platform::Log::Error("The saved data of {} is damaged, and stays as it is until a copy of it can be kept",
                                 m_bucketKey);
        }
    }
    // The hook runs after every load, whether the entries were read, mended or absent, and sees
    // them in their final form.
    ProcessDataFromDisk();
}

std::string BucketBase::DamagedPath() const {
    return Service<platform::Files>().PersistentFolder() + "/" + m_bucketKey + ".bucket";
}

bool BucketBase::KeepDamagedRecord() {
    const auto kept = Service<platform::Files>().KeepAside(DamagedPath(), *m_damagedRecord);
    if (!kept) return false;
    platform::Log::Warning("The damaged saved data of {} is kept as {}", m_bucketKey, *kept);
    // Marks the copy as made: later saves go straight to writing and do not copy again.
    m_damagedRecord.reset();
    return true;
}

std::string BucketBase::EntriesJson() const {
    Table storable;
    for (const Table::Entry& entry : m_data) {
        // An entry left out here stays in memory and can be read until the program ends. Filtering
        // has to come before encoding, because one value that cannot be encoded would leave the
        // whole table without JSON and value() would throw.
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
    // `false` has already returned, so a bool can only be true here. A flag of another type, such
    // as the number 1, marks the record as damaged.
    if (!compressed->Is<bool>() || !packed) return std::nullopt;
    const auto json = Compression::DecompressStringGZip(*packed);
    return json ? DecodeTable(*json, &repeated) : std::nullopt;
}

void BucketBase::HandleServerData(const Table& data) {
    const auto entries = BuildDecompressedData(data);
    if (!entries) return;
    for (const auto& [key, value] : *entries) {
        // What this bucket already holds wins, whatever the other copy says. SetValue checks the
        // incoming entry and marks the bucket for saving.
        if (!m_data.Contains(key) && !m_keysToIgnoreOnServerLoad.contains(key)) SetValue(key, value);
    }
    // The hook gets all entries of the other copy, including those that were skipped above.
    HandleBucketServerData(*entries);
}

void BucketBase::CompareKeysGreater(const Table& serverData, std::string_view param, std::string_view append) {
    const std::string key = std::string(param).append(append);
    const auto* ours = m_data.Get(key).As<std::int32_t>();
    const auto* theirs = serverData.Get(key).As<std::int32_t>();
    // With 5 here and 8 there the bucket takes 8; with 8 here and 5 there nothing changes. A key
    // that either side lacks, or holds as something other than an integer, is left alone.
    if (ours && theirs && *ours < *theirs) SetValue(key, *theirs);
}

}  // namespace VNCore::SaveData
