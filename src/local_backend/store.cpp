#include "local_backend/store.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/base/saturate.h"
#include "local_backend/crypto.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"

namespace local_backend {

namespace {

constexpr int PLAYER_ID_BYTES = 12;
constexpr int SECRET_BYTES = 32;

std::string PreviousOf(const std::string& path) {
    return path + ".previous";
}

/// Keeps what was there as the generation before, which stands in when this one is damaged or gone.
void WriteFile(platform::Files& files, const std::string& path, const std::string& bytes) {
    const std::string folder = path.substr(0, path.rfind('/'));
    // Something put at either name while the game runs would stop every later write of it.
    if (!files.CreateFolder(folder) || !files.MoveAsideWhatIsNoFile(path) ||
        !files.MoveAsideWhatIsNoFile(PreviousOf(path))) {
        throw std::runtime_error("cannot write " + path);
    }
    if (const std::optional<std::string> current = files.Read(path); current && *current != bytes) {
        if (!files.Replace(PreviousOf(path), *current)) {
            platform::Log::Warning("{} could not be written: {}", PreviousOf(path),
                                   platform::Files::LastWriteFailureText());
        }
    }
    if (!files.Replace(path, bytes)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, platform::Files::LastWriteFailureText()));
    }
}

/// Renames a plain file that is damaged, or could not be read at all, out of the way of the next write, so that it is
/// kept once.
void SetAside(platform::Files& files, const std::string& path, bool wasRead) {
    const char* const what = wasRead ? "is damaged" : "cannot be read";
    if (!files.SetAside(path, what)) throw std::runtime_error(fmt::format("{} {} and cannot be set aside", path, what));
}

/// Whether `record` is one that Shelf::Put could have written under `id`: an object that names itself, whose balances,
/// when it holds some, are whole numbers by code.
bool IsRecord(const std::string& id, const Json& record) {
    if (!record.is_object() || TextOf(record, "object_id") != id || !MemberOf(record, "object_type").is_string()) {
        return false;
    }
    const Json& balances = MemberOf(record, "balances");
    return balances.is_null() ||
           (balances.is_object() && std::ranges::all_of(balances, [](const Json& amount) {
                return amount.is_number_integer() && std::in_range<std::int32_t>(amount.get<std::int64_t>());
            }));
}

/// The ids of the records in `records` that no write of the store could have left: of another kind, or with a key
/// that stands twice.
std::set<std::string> DamagedRecords(const Json& records, std::set<std::string> repeated) {
    for (const auto& [id, record] : records.items()) {
        if (!IsRecord(id, record)) repeated.insert(id);
    }
    return repeated;
}

/// The records of the generation before, when it is a plain file that holds an object.
std::optional<Json> ReadEarlier(platform::Files& files, const std::string& path, std::set<std::string>* repeated) {
    if (files.KindOf(PreviousOf(path)) != platform::Files::Kind::FILE) return std::nullopt;
    const std::optional<std::string> earlier = files.Read(PreviousOf(path));
    return earlier ? TryParseObject(*earlier, repeated) : std::nullopt;
}

/// Takes each damaged record of a file that could be read from the generation before, or drops it when that holds no
/// sound one. The damaged file is kept aside first, and the mended one replaces it, so that the damage is logged once;
/// the generation before stays as it is.
void MendRecords(platform::Files& files, const std::string& path, std::string_view bytes, Json& records,
                 const std::set<std::string>& damaged) {
    std::set<std::string> repeatedEarlier;
    const std::optional<Json> earlier = ReadEarlier(files, path, &repeatedEarlier);
    const std::optional<std::string> aside = files.KeepAside(path, bytes);
    for (const std::string& id : damaged) {
        const Json& before = earlier ? MemberOf(*earlier, id) : Json();
        if (earlier && !repeatedEarlier.contains(id) && IsRecord(id, before)) {
            records[id] = before;
            platform::Log::Warning("{}: the record {} is damaged; it is taken from the generation before, {}", path, id,
                                   PreviousOf(path));
        } else {
            records.erase(id);
            platform::Log::Warning("{}: the record {} is damaged, and the generation before holds none", path, id);
        }
    }
    if (!aside) {
        platform::Log::Error("{} could not be kept as it was: {}", path, platform::Files::LastWriteFailureText());
    } else if (!files.Replace(path, ToText(records))) {
        platform::Log::Error("{} could not be mended: {}", path, platform::Files::LastWriteFailureText());
    }
}

/// The records in the file, or else in the generation before: none when neither is a plain file that can be read. A
/// file that cannot be read is set aside; damaged records of one that can are mended.
Json ReadRecords(platform::Files& files, const std::string& path) {
    if (files.KindOf(path) == platform::Files::Kind::FILE) {
        const std::optional<std::string> bytes = files.Read(path);
        std::set<std::string> repeated;
        if (std::optional<Json> records = bytes ? TryParseObject(*bytes, &repeated) : std::nullopt) {
            const std::set<std::string> damaged = DamagedRecords(*records, std::move(repeated));
            if (!damaged.empty()) MendRecords(files, path, *bytes, *records, damaged);
            return std::move(*records);
        }
        SetAside(files, path, bytes.has_value());
    }
    std::set<std::string> repeated;
    std::optional<Json> records = ReadEarlier(files, path, &repeated);
    if (!records) return Json::object();
    platform::Log::Warning("{} is taken from the generation before, {}", path, PreviousOf(path));
    for (const std::string& id : DamagedRecords(*records, std::move(repeated))) {
        platform::Log::Warning("{}: the record {} is damaged, and is dropped", PreviousOf(path), id);
        records->erase(id);
    }
    return std::move(*records);
}

bool IsSecret(const std::string& text) {
    return text.size() == 2 * SECRET_BYTES && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string CheckOf(const std::string& secret) {
    return Sign(secret, "the check of the backend's secret");
}

}  // namespace

Shelf::Shelf(platform::Files& files, const platform::Clock& clock, std::string path)
    : m_files(files), m_clock(clock), m_path(std::move(path)), m_records(ReadRecords(files, m_path)) {}

Json Shelf::Put(const std::string& id, const std::string& objectType, Json fields) {
    Json& held = m_records[id];
    const std::int64_t now = m_clock.EpochMilliseconds();
    const std::int64_t lastUpdate = IntegerOf(held, "updated_on");

    fields["object_id"] = id;
    fields["object_type"] = objectType;
    fields["created_on"] = held.is_object() ? IntegerOf(held, "created_on") : now;
    fields["updated_on"] = lastUpdate;
    if (fields != held) {
        fields["updated_on"] = std::max(now, engine::SaturatingAdd(lastUpdate, 1));
        held = fields;
        m_changed = true;
    }
    return fields;
}

void Shelf::Save() {
    if (m_changed) WriteFile(m_files, m_path, ToText(m_records));
    m_changed = false;
}

std::string Player::IdOf(const std::string& objectType) const {
    return objectType == "player" ? m_id : objectType + "_" + m_id;
}

Store::Store(platform::Files& files, const platform::Clock& clock, std::string folder)
    : m_files(files), m_clock(clock), m_folder(std::move(folder)) {
    // Before the first request, no write is under way: a draft in the folder is one that a crash left.
    for (const std::string& place : {m_folder, m_folder + "/players"}) {
        for (const std::string& name : m_files.List(place)) {
            const std::size_t draft = name.rfind(".tmp");
            if (draft != std::string::npos && draft > 0) m_files.RemoveStaleDrafts(place + "/" + name.substr(0, draft));
        }
    }
}

std::int64_t Store::Now() const {
    return m_clock.EpochMilliseconds();
}

Shelf Store::OpenCatalogue() const {
    return {m_files, m_clock, m_folder + "/catalogue.json"};
}

Shelf Store::OpenLogs() const {
    return {m_files, m_clock, m_folder + "/logs.json"};
}

Player Store::NewPlayer() const {
    return OpenPlayer(RandomHex(PLAYER_ID_BYTES)).value();
}

std::optional<Player> Store::OpenPlayer(const std::string& id) const {
    // The id names a file.
    if (id.size() != 2 * PLAYER_ID_BYTES || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return std::nullopt;
    }
    return Player(id, Shelf(m_files, m_clock, m_folder + "/players/" + id + ".json"));
}

std::string Store::SigningKeyOf(const std::string& playerId) {
    if (m_secret.empty()) m_secret = ReadSecret();
    return Sign(m_secret, playerId);
}

std::string Store::ReadSecret() {
    const std::string path = m_folder + "/secret";
    // Beside it, so that damage that still leaves 64 hex digits, a flipped bit, is seen; a secret made before there
    // were checks has none until it is read.
    const std::string checkPath = path + ".check";
    const std::optional<std::string> check =
        m_files.KindOf(checkPath) == platform::Files::Kind::FILE ? m_files.Read(checkPath) : std::nullopt;
    const auto isSound = [&check](const std::optional<std::string>& secret) {
        return secret && IsSecret(*secret) && (!check || CheckOf(*secret) == *check);
    };
    if (m_files.KindOf(path) == platform::Files::Kind::FILE) {
        // Every player's key is lost with it; the copy is for whoever can mend it.
        const std::optional<std::string> secret = m_files.Read(path);
        if (!secret || !IsSecret(*secret)) {
            SetAside(m_files, path, secret.has_value());
        } else if (!isSound(secret) && isSound(m_files.Read(PreviousOf(path)))) {
            if (!m_files.SetAside(path, "does not match its check"))
                throw std::runtime_error("cannot set aside " + path);
        }
    }
    if (!m_files.Exists(path)) {
        // It never changes, so its generation before is the same secret.
        const std::optional<std::string> earlier = m_files.Read(PreviousOf(path));
        const bool isEarlierGood = earlier && IsSecret(*earlier);
        if (isEarlierGood) {
            platform::Log::Warning("{} is taken from the generation before", path);
        } else if (m_files.Exists(m_folder + "/players")) {
            platform::Log::Warning("{} is lost, so no player's key is known any more", path);
        }
        WriteFile(m_files, path, isEarlierGood ? *earlier : RandomHex(SECRET_BYTES));
    }
    if (m_files.KindOf(PreviousOf(path)) == platform::Files::Kind::MISSING) {
        if (const auto secret = m_files.Read(path)) m_files.Replace(PreviousOf(path), *secret);
    }
    std::string secret = m_files.Read(path).value_or("");
    if (!IsSecret(secret)) throw std::runtime_error("cannot read " + path);
    // A check that matches no sound copy is the damaged one.
    if (check != CheckOf(secret)) WriteFile(m_files, checkPath, CheckOf(secret));
    return secret;
}

}  // namespace local_backend
