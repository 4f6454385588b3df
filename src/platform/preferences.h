#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/files.h"

namespace platform {

struct FlatObject;

/// The key-value store of texts, integers and floats, kept as one flat JSON object, with the generation before it
/// beside it. Changes stay in memory until Flush. An entry that is damaged in the file (cut off, undecodable, or of no
/// kind the store keeps) is taken from the generation before; of a name that is there twice, the first entry stands.
/// Numbers are read by their meaning: any number or numeric text, and for an integer a real without a fraction too;
/// an entry that holds no such value gives the fallback. Main thread only.
class Preferences {
public:
    /// Reads the file at `path` entry by entry. An entry that cannot be read is kept aside under another name and is
    /// taken from the previous generation, or else reads as absent; of a name that is there twice, the first stands;
    /// the rest keep their values. When nothing of the file can be read, it is set aside whole and the previous
    /// generation serves. Stale drafts of both generations are removed. Throws std::runtime_error when the file is
    /// there but may not be read, or is no plain file, since the store could only be replaced by an empty one.
    Preferences(Files& files, std::string path);
    enum class Contents {
        ANY,
        /// Texts only, none of which may be lost: for a damaged one, that of the generation before stands in.
        SECRETS
    };
    /// With an `ownerKey`, each generation names its player under that key: a generation before that names another
    /// player than this one stands in for nothing, and is kept aside before a flush replaces it.
    Preferences(Files& files, std::string path, Contents contents, std::string ownerKey = {});
    using Entry = std::variant<std::int64_t, double, std::string>;

    bool HasKey(std::string_view key) const;
    /// Every key that begins with `prefix`, in byte order.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    /// JSON has no infinity or NaN: they are stored as the largest float and as 0.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void SetEntry(std::string_view key, Entry entry) { Set(key, std::move(entry)); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// The entry as it stands, or null.
    const Entry* Stored(std::string_view key) const { return Find(key); }
    /// The entry as the generation before held it when the store was opened, or null; for an owner that checks its
    /// values at the start and writes back at once what it takes.
    const Entry* StoredBefore(std::string_view key);
    /// For an owner whose check at the start found damage in the file as it was read: no flush keeps that file as the
    /// generation before, which only a file that passed in full replaces.
    void SetLoadedDamaged();

    /// For an owner whose reading finds a value damaged: the entry is taken out, and kept aside with the rest of the
    /// store's damage at the next flush, which logs it by its name and `why`. No flush replaces the file before.
    void SetDamagedEntryAside(std::string_view key, std::string_view why);

    /// Replaces the file with the whole store, if anything changed or the file that was written is gone. A failure is
    /// logged, with the file and the system's reason, and gives false; the changes then wait for the next flush.
    bool Flush();
    /// Called with the reason whenever a flush could not write the file.
    void OnFailedFlush(std::function<void(Files::WriteFailure)> listener) { m_onFailedFlush = std::move(listener); }
    /// Called when a flush finds the disk full, to make room from what the game can do without; true when it freed
    /// something, and the flush is tried once more.
    void OnDiskFull(std::function<bool()> makeRoom) { m_makeRoom = std::move(makeRoom); }

private:
    void Load(std::string bytes);
    /// Takes from the generation before the entries named in `damaged`; when that is null, all that `present` lacks.
    void LoadPrevious(const std::set<std::string, std::less<>>& present,
                      const std::set<std::string, std::less<>>* damaged = nullptr);
    const FlatObject& Previous();
    /// A number, or an empty text, where only secrets belong is damage like any other.
    void TakeTextsOnly(FlatObject& object) const;
    void SetAside();
    bool KeepDamage();
    const Entry* Find(std::string_view key) const;
    void Set(std::string_view key, Entry entry);

    Files& m_files;
    std::string m_path;
    std::string m_previousPath;
    std::map<std::string, Entry, std::less<>> m_entries;
    /// The generation before, as it was at the start, once something asked for it.
    std::shared_ptr<const FlatObject> m_previous;
    /// What the file held when it was last read or written whole: the next flush keeps it as the previous generation.
    std::optional<std::string> m_lastWhole;
    /// Damaged entries that are still to be kept aside, with their keys.
    std::string m_damage;
    std::string m_damagedKeys;
    Contents m_contents = Contents::ANY;
    std::string m_ownerKey;
    /// The generation before names another player: it is set aside at the next flush.
    bool m_previousOfOther = false;
    bool m_hasSetPreviousAside = false;
    std::function<void(Files::WriteFailure)> m_onFailedFlush;
    std::function<bool()> m_makeRoom;
    bool m_changed = false;
    bool m_damagedFileInPlace = false;
};

}  // namespace platform
