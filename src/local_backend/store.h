#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "local_backend/json.h"

namespace platform {
class Clock;
class Files;
}  // namespace platform

namespace local_backend {

/// Records by object id, kept in one file. A record is a JSON object with "object_id", "object_type" and time stamps.
class Shelf {
public:
    Shelf(platform::Files& files, const platform::Clock& clock, std::string path);

    /// Null when there is none.
    const Json& Find(const std::string& id) const { return MemberOf(m_records, id); }
    /// Gives the record that holds exactly `fields`. Its "updated_on" rises, strictly, whenever they change.
    Json Put(const std::string& id, const std::string& objectType, Json fields);

    /// Writes the file if anything changed. Throws when that fails.
    void Save();

private:
    platform::Files& m_files;
    const platform::Clock& m_clock;
    std::string m_path;
    Json m_records;
    bool m_changed = false;
};

/// One player and the records that are his alone, at most one of each object type.
class Player {
public:
    Player(std::string id, Shelf shelf) : m_id(std::move(id)), m_shelf(std::move(shelf)) {}

    const std::string& Id() const { return m_id; }
    /// Null when he has none. A changed copy may be handed back to Put.
    const Json& Find(const std::string& objectType) const { return m_shelf.Find(IdOf(objectType)); }
    Json Put(const std::string& objectType, Json fields) {
        return m_shelf.Put(IdOf(objectType), objectType, std::move(fields));
    }
    void Save() { m_shelf.Save(); }

private:
    std::string IdOf(const std::string& objectType) const;

    std::string m_id;
    Shelf m_shelf;
};

/// All that the backend keeps in its folder. Shelves are read for each request and saved after it, so a request that
/// fails changes nothing.
class Store {
public:
    Store(platform::Files& files, const platform::Clock& clock, std::string folder);

    std::int64_t Now() const;

    /// The records that every player gets, as they were last served.
    Shelf OpenCatalogue() const;
    /// What the analytics endpoints last received, for a developer to read.
    Shelf OpenLogs() const;
    Player NewPlayer() const;
    /// Empty for a text that is no player id.
    std::optional<Player> OpenPlayer(const std::string& id) const;
    /// Derived from the id and the backend's own secret, so that no player's key is stored anywhere.
    std::string SigningKeyOf(const std::string& playerId);

private:
    /// From `secret`, or from its generation before where that one is damaged or does not match `secret.check`.
    std::string ReadSecret();

    platform::Files& m_files;
    const platform::Clock& m_clock;
    std::string m_folder;
    std::string m_secret;
};

}  // namespace local_backend
