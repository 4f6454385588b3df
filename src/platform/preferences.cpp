#include "platform/preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

template <class To, class From>
To Clamped(From value) {
    return static_cast<To>(std::clamp<From>(value, std::numeric_limits<To>::lowest(), std::numeric_limits<To>::max()));
}

}  // namespace

Preferences::Preferences(Files& files, std::string path) : m_files(files), m_path(std::move(path)) {
    if (!m_files.Exists(m_path)) return;
    const std::optional<std::string> json = m_files.Read(m_path);
    if (json && Parse(*json)) return;
    m_entries.clear();
    SetAside();
}

bool Preferences::Parse(std::string_view json) {
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            m_entries[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            m_entries[key] = std::int64_t{Clamped<int>(value.get<double>())};
        } else if (value.is_number()) {
            m_entries[key] = value.get<double>();
        } else {
            return false;
        }
    }
    return true;
}

void Preferences::SetAside() {
    const std::string aside = m_files.DamagedName(m_path);
    m_damagedFileInPlace = m_files.Exists(m_path) && !m_files.Rename(m_path, aside);
    if (m_damagedFileInPlace) {
        Log::Error("{} is damaged and could not be set aside", m_path);
    } else {
        Log::Warning("{} is damaged; it is kept as {}", m_path, aside);
    }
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
    const auto* integer = std::get_if<std::int64_t>(Find(key));
    return integer ? static_cast<int>(*integer) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Entry* entry = Find(key);
    if (const auto* real = std::get_if<double>(entry)) return Clamped<float>(*real);
    if (const auto* integer = std::get_if<std::int64_t>(entry)) return static_cast<float>(*integer);
    return fallback;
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
    if (!m_changed) return true;
    if (m_damagedFileInPlace) SetAside();
    if (m_damagedFileInPlace) return false;

    Json document = Json::object();
    for (const auto& [key, entry] : m_entries) {
        document[key] = std::visit([](const auto& value) { return Json(value); }, entry);
    }
    if (!m_files.Replace(m_path, document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n")) {
        Log::Error("{} could not be written", m_path);
        return false;
    }
    m_changed = false;
    return true;
}

}  // namespace platform
