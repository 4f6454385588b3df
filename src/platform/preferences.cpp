#include "platform/preferences.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files.h"
#include "platform/flat_json.h"
#include "platform/log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

template <class To, class From>
To Clamped(From value) {
    return static_cast<To>(std::clamp<From>(value, std::numeric_limits<To>::lowest(), std::numeric_limits<To>::max()));
}

/// Any number, or a text that is nothing but one.
std::optional<double> NumberIn(const std::variant<std::int64_t, double, std::string>* entry) {
    if (!entry) return std::nullopt;
    if (const auto* integer = std::get_if<std::int64_t>(entry)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(entry)) return *real;
    std::string_view text = std::get<std::string>(*entry);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

Preferences::Preferences(Files& files, std::string path) : Preferences(files, std::move(path), Contents::ANY) {}

Preferences::Preferences(Files& files, std::string path, Contents contents, std::string ownerKey)
    : m_files(files),
      m_path(std::move(path)),
      m_previousPath(m_path + ".previous"),
      m_contents(contents),
      m_ownerKey(std::move(ownerKey)) {
    m_files.RemoveStaleDrafts(m_path);
    m_files.RemoveStaleDrafts(m_previousPath);
    Files::Content content = m_files.ReadContent(m_path);
    switch (content.failure) {
        case Files::ReadFailure::NONE:
            Load(std::move(*content.bytes));
            // Read now, since the first flush may rotate it away before an owner finds damage of its own.
            if (m_files.KindOf(m_previousPath) == Files::Kind::FILE) Previous();
            return;
        case Files::ReadFailure::MISSING:
            // Only a crash between the first two writes leaves the generation before alone.
            if (m_files.Exists(m_previousPath)) {
                m_changed = true;
                LoadPrevious({});
            }
            return;
        case Files::ReadFailure::NOT_ALLOWED:
            throw std::runtime_error(m_path + " may not be read by this user; give the user back the right to read it");
        case Files::ReadFailure::NOT_A_FILE:
            throw std::runtime_error(m_path + " is not a plain file; move it out of the way");
        case Files::ReadFailure::TOO_LARGE:
        case Files::ReadFailure::FAILED:
            Log::Error("{} is too large or could not be read", m_path);
            SetAside();
            LoadPrevious({});
            return;
    }
}

void Preferences::Load(std::string bytes) {
    FlatObject object = ReadFlatObject(bytes);
    if (!object.isObject) {
        SetAside();
        return LoadPrevious({});
    }
    if (m_contents == Contents::SECRETS) TakeTextsOnly(object);
    std::set<std::string, std::less<>> named;
    std::set<std::string, std::less<>> damaged;
    bool isCut = false;
    for (auto& [key, value] : object.entries) {
        named.insert(key);
        m_entries[key] = std::move(value);
    }
    for (const FlatObject::Damage& damage : object.damage) {
        // A value that a cut took may be anything after the cut; one that is damaged is that one alone. Of a name
        // that is there twice, the first entry stands: a later one is what a careless merge appended.
        if (!damage.key.empty() && !damage.isRepeat) damaged.insert(damage.key);
        isCut = isCut || damage.isCut;
        if (!damage.bytes.empty()) m_damage += damage.bytes + "\n";
        m_damagedKeys +=
            fmt::format("{}{} ({})", m_damagedKeys.empty() ? "" : ", ",
                        damage.key.empty() ? "an entry without a name" : "\"" + damage.key + "\"", damage.why);
    }
    if (object.IsWhole()) {
        m_lastWhole = std::move(bytes);
        return;
    }
    // The next flush writes what could be saved, whole.
    m_changed = true;
    KeepDamage();
    // What a cut or a damaged byte took is in the generation before, if anywhere.
    LoadPrevious(named, isCut || m_contents == Contents::SECRETS ? nullptr : &damaged);
}

void Preferences::TakeTextsOnly(FlatObject& object) const {
    std::erase_if(object.entries, [&object](const auto& entry) {
        const auto* text = std::get_if<std::string>(&entry.second);
        if (text && !text->empty()) return false;
        // No secret is ever written empty, so an empty one is damage as much as a number is.
        const Json value = std::visit([](const auto& held) { return Json(held); }, entry.second);
        object.damage.push_back({entry.first, Json{{entry.first, value}}.dump(),
                                 text ? "its value is an empty text" : "its value is a number, not a text", false});
        return true;
    });
}

void Preferences::LoadPrevious(const std::set<std::string, std::less<>>& present,
                               const std::set<std::string, std::less<>>* damaged) {
    if (!m_files.Exists(m_previousPath)) return;
    const FlatObject& object = Previous();
    int taken = 0;
    for (const auto& [key, value] : object.entries) {
        if (damaged ? !damaged->contains(key) : present.contains(key)) continue;
        m_entries[key] = value;
        ++taken;
    }
    if (present.empty() && !damaged && object.IsWhole()) m_lastWhole = m_files.Read(m_previousPath);
    if (taken > 0 || present.empty())
        Log::Warning("{} entries of {} are taken from the previous generation, {}", taken, m_path, m_previousPath);
}

const FlatObject& Preferences::Previous() {
    if (!m_previous) {
        const std::optional<std::string> bytes = m_files.Read(m_previousPath);
        auto object = std::make_shared<FlatObject>(bytes ? ReadFlatObject(*bytes) : FlatObject{});
        if (m_contents == Contents::SECRETS) TakeTextsOnly(*object);
        const auto owner = [&](const auto& entries) -> std::string {
            for (const auto& [key, value] : entries) {
                if (key != m_ownerKey) continue;
                const auto* text = std::get_if<std::string>(&value);
                return text ? *text : std::string();
            }
            return {};
        };
        const std::string ours = m_ownerKey.empty() ? std::string() : owner(m_entries);
        const std::string theirs = ours.empty() ? std::string() : owner(object->entries);
        if (!theirs.empty() && theirs != ours) {
            Log::Warning("{} is of player {}, not of player {}, and stands in for nothing", m_previousPath, theirs,
                         ours);
            m_previousOfOther = true;
            object = std::make_shared<FlatObject>();
        }
        m_previous = std::move(object);
    }
    return *m_previous;
}

const Preferences::Entry* Preferences::StoredBefore(std::string_view key) {
    if (!m_previous && m_files.KindOf(m_previousPath) != Files::Kind::FILE) return nullptr;
    for (const auto& [name, value] : Previous().entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

void Preferences::SetLoadedDamaged() {
    m_lastWhole.reset();
    m_changed = true;
}

void Preferences::SetAside() {
    m_changed = true;
    m_damagedFileInPlace = m_files.Exists(m_path) && !m_files.SetAside(m_path, "cannot be read at all");
}

bool Preferences::KeepDamage() {
    if (m_damage.empty()) {
        if (!m_damagedKeys.empty()) Log::Warning("{}: {}; nothing of it is left to keep", m_path, m_damagedKeys);
        m_damagedKeys.clear();
        return true;
    }
    if (const std::optional<std::string> aside = m_files.KeepAside(m_path, m_damage)) {
        Log::Warning("{}: {} could not be read; kept as {}", m_path, m_damagedKeys, *aside);
        m_damage.clear();
        m_damagedKeys.clear();
        return true;
    }
    Log::Error("{}: {} could not be read, nor kept aside, so the file is not replaced", m_path, m_damagedKeys);
    return false;
}

void Preferences::SetDamagedEntryAside(std::string_view key, std::string_view why) {
    const Entry* entry = Find(key);
    if (!entry) return;
    const Json value = std::visit([](const auto& content) { return Json(content); }, *entry);
    m_damage += Json{{std::string(key), value}}.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    m_damagedKeys += fmt::format("{}\"{}\" ({})", m_damagedKeys.empty() ? "" : ", ", key, why);
    DeleteKey(key);
    SetLoadedDamaged();
}

const Preferences::Entry* Preferences::Find(std::string_view key) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto entry = m_entries.lower_bound(prefix); entry != m_entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Entry* entry = Find(key);
    if (const auto* integer = std::get_if<std::int64_t>(entry)) return Clamped<int>(*integer);
    // By its meaning: a real without a fraction, or a text that spells a whole number.
    std::optional<double> real = NumberIn(entry);
    if (!real || *real != std::trunc(*real)) return fallback;
    return Clamped<int>(*real);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const std::optional<double> number = NumberIn(Find(key));
    return number ? Clamped<float>(*number) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

void Preferences::Set(std::string_view key, Entry entry) {
    const Entry* present = Find(key);
    if (present && *present == entry) return;
    m_entries[std::string(key)] = std::move(entry);
    m_changed = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, std::isnan(value) ? 0.0 : double{Clamped<float>(value)});
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (m_entries.erase(std::string(key)) > 0) m_changed = true;
}

void Preferences::DeleteAll() {
    if (!m_entries.empty()) m_changed = true;
    m_entries.clear();
}

bool Preferences::Flush() {
    if (!m_changed) {
        // Removed while the game ran, it would be missed only at the next start, when the store holds nothing else.
        if (!m_lastWhole || m_files.KindOf(m_path) == Files::Kind::FILE) return true;
        Log::Warning("{} is no longer the file that was written; it is written again", m_path);
    }
    if (m_damagedFileInPlace) SetAside();
    if (m_damagedFileInPlace || !KeepDamage()) return false;

    Json document = Json::object();
    for (const auto& [key, entry] : m_entries) {
        document[key] = std::visit([](const auto& value) { return Json(value); }, entry);
    }
    std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // Something put at either name while the game runs would lose every later save of the run.
    m_files.MoveAsideWhatIsNoFile(m_previousPath);
    m_files.MoveAsideWhatIsNoFile(m_path);
    // Another player's career is theirs to keep: it goes aside, or stays where it is while it cannot.
    if (m_previousOfOther) m_previousOfOther = !m_files.SetAside(m_previousPath, "is of another player");
    const auto write = [&] {
        // The generation before is replaced only by a file that passed in full: the one read, when it did, or else
        // this one, which holds what its owners mended.
        if (m_previousOfOther) return m_files.Replace(m_path, text);
        // A damaged generation before is the last copy of what it held: it is kept before it is replaced.
        if (m_previous && !m_previous->IsWhole() && !m_hasSetPreviousAside && m_files.Exists(m_previousPath)) {
            m_hasSetPreviousAside = m_files.SetAside(m_previousPath, "is damaged").has_value();
        }
        if (!m_files.Replace(m_previousPath, m_lastWhole.value_or(text))) {
            Log::Warning("{} could not be written: {}", m_previousPath, Files::LastWriteFailureText());
        }
        return m_files.Replace(m_path, text);
    };
    bool isWritten = write();
    if (!isWritten && Files::LastWriteFailure() == Files::WriteFailure::DISK_FULL && m_makeRoom && m_makeRoom()) {
        Log::Warning("{} found the disk full, and is written again once caches made room", m_path);
        isWritten = write();
    }
    if (!isWritten) {
        const Files::WriteFailure why = Files::LastWriteFailure();
        Log::Error("{} could not be written: {}", m_path, Files::LastWriteFailureText());
        if (m_onFailedFlush) m_onFailedFlush(why);
        return false;
    }
    m_lastWhole = std::move(text);
    m_changed = false;
    return true;
}

}  // namespace platform
