#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Files;

/// The key-value store of texts, integers and floats, kept as one flat JSON object. Changes stay in memory until
/// Flush. An entry read as another kind gives the fallback, except that an integer reads as a float. Main thread only.
class Preferences {
public:
    /// Reads the file at `path`. A damaged one is set aside under another name, and the store starts empty.
    Preferences(Files& files, std::string path);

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

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Replaces the file with the whole store, if anything changed. A failure is logged and gives false; the changes
    /// then wait for the next flush.
    bool Flush();

private:
    using Entry = std::variant<std::int64_t, double, std::string>;

    bool Parse(std::string_view json);
    void SetAside();
    const Entry* Find(std::string_view key) const;
    void Set(std::string_view key, Entry entry);

    Files& m_files;
    std::string m_path;
    std::map<std::string, Entry, std::less<>> m_entries;
    bool m_changed = false;
    bool m_damagedFileInPlace = false;
};

}  // namespace platform
