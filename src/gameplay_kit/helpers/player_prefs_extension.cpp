#include "gameplay_kit/helpers/player_prefs_extension.h"

#include "engine/base/strings.h"
#include "platform/preferences.h"
#include "platform/service.h"

namespace VNGameplay::PlayerPrefsExtension {

using platform::Preferences;
using platform::Service;

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
    const std::string text = Service<Preferences>().GetString(key);
    return text.empty() ? defaultValue : engine::ParseInteger(text).value_or(0);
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
