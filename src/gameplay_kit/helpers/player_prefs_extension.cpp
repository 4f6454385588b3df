#include "gameplay_kit/helpers/player_prefs_extension.h"

#include "core/save_data/saved_collections.h"
#include "core/save_data/stored_entry.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace VNGameplay::PlayerPrefsExtension {

using platform::Preferences;
using platform::Service;

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
    // By its meaning, as every saved number: "8", " 8", 8 and 8.0 are 8. One that is none is damage, which the store
    // takes from the generation before where it can.
    using namespace VNCore::SaveData;
    const Preferences::Entry* entry = TakeStoredEntry(Service<Preferences>(), SavedValue::Long(key.c_str()));
    std::int64_t value = 0;
    return entry && FromSaved(ValueOf(*entry), value) ? value : defaultValue;
}

void SetLong(const std::string& key, std::int64_t value) {
    Service<Preferences>().SetString(key, std::to_string(value));
}

bool GetBool(const std::string& key, bool defaultValue) {
    return Service<Preferences>().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(const std::string& key, bool value) {
    Service<Preferences>().SetInt(key, value ? 1 : 0);
}

}  // namespace VNGameplay::PlayerPrefsExtension
