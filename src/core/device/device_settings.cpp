/*
 * Answers questions about language, country, keyboards and storage permission, either with fixed
 * defaults or by asking the native plug-in. Two constant tables turn names into codes and codes
 * into names, and both are read through LookUp. The Android class rewrites the plug-in's language
 * tags into the forms used here. Keyboards are read once per object and then served from the
 * cached list, while the other queries ask the plug-in each time.
 */
#include "core/device/device_settings.h"

#include <span>

#include "engine/base/strings.h"
#include "platform/phone/device_plugin.h"
#include "platform/service.h"

namespace VNCore::Utils {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// English has no row, because the fallback in LanguageCodeOf already gives "en_GB". Codes with a
// region or script use an underscore, and plain "Portuguese" means the Brazilian form.
constexpr Pair CODES_BY_LANGUAGE[] = {{"Arabic", "ar"},
                                      {"Danish", "da"},
                                      {"Dutch", "nl"},
                                      {"French", "fr"},
                                      {"German", "de"},
                                      {"Italian", "it"},
                                      {"Japanese", "ja"},
                                      {"Korean", "ko"},
                                      {"Polish", "pl"},
                                      {"Portuguese", "pt_BR"},
                                      {"Russian", "ru"},
                                      {"Spanish", "es"},
                                      {"Swedish", "sv"},
                                      {"Turkish", "tr"},
                                      {"ChineseSimplified", "zh_Hans"},
                                      {"ChineseTraditional", "zh_Hant"}};

// Keys are bare language codes: GetKeyboards cuts a tag at its first hyphen before the search, so
// a key with a region would never match.
constexpr Pair NATIVE_NAMES[] = {{"an", "aragonés"},  {"ar", "العربية"}, {"da", "dansk"},      {"de", "Deutsch"},
                                 {"en", "English"},   {"es", "español"}, {"fr", "français"},   {"it", "italiano"},
                                 {"ja", "日本語"},    {"ko", "한국어"},  {"nl", "Nederlands"}, {"pl", "polski"},
                                 {"pt", "português"}, {"ru", "русский"}, {"sv", "svenska"},    {"tr", "Türkçe"},
                                 {"zh", "中文"}};

// Compares exactly, including case, and the first match wins. The result is a copy, so it does not
// depend on the life of the fallback's text.
std::string LookUp(std::span<const Pair> table, std::string_view wanted, std::string_view fallback) {
    for (const auto& [key, value] : table) {
        if (key == wanted) return std::string(value);
    }
    return std::string(fallback);
}

platform::DevicePlugin& Plugin() {
    return platform::Service<platform::DevicePlugin>();
}

}  // namespace

std::string DeviceSettings::LanguageCodeOf(std::string_view systemLanguage) {
    return LookUp(CODES_BY_LANGUAGE, systemLanguage, "en_GB");
}

const std::vector<DeviceSettings::InstalledKeyboard>& DeviceSettings::GetKeyboards() {
    // Filling the optional marks the list as made, so later calls return the same single entry.
    if (!m_keyboards) m_keyboards.emplace().push_back({"en_GB", "English"});
    return *m_keyboards;
}

const std::vector<DeviceSettings::InstalledKeyboard>& AndroidDeviceSettings::GetKeyboards() {
    if (m_keyboards) return *m_keyboards;

    // Engaged before the loop, so that a device reporting no keyboards leaves an empty list that
    // counts as read, and the plug-in is not asked again.
    m_keyboards.emplace();
    const int count = Plugin().GetNumKeyboards();
    for (int i = 0; i < count; ++i) {
        // For example, "en_GB" becomes "en-GB", is looked up as "en" and is stored as "en-GB" with
        // "English". A tag without a hyphen is looked up whole, because substr accepts npos as its
        // length.
        const std::string tag = engine::ReplaceAll(Plugin().GetKeyboardLanguage(i), "_", "-");
        // A language that we have no name for goes by its tag.
        if (!tag.empty()) m_keyboards->push_back({tag, LookUp(NATIVE_NAMES, tag.substr(0, tag.find('-')), tag)});
    }
    return *m_keyboards;
}

std::string AndroidDeviceSettings::GetLanguageCode() const {
    const std::string code = Plugin().GetLanguageCode();
    // Chinese is told apart by script and loses its region: "zh-Hant-TW" gives "zh_Hant" and
    // "zh-CN" gives "zh_Hans".
    if (code.find(CHINESE) != std::string::npos) {
        return code.find(TRADITIONAL) != std::string::npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    }
    // Only the first two parts are kept: "en-US" becomes "en_US", while "fr" has one part and is
    // returned unchanged.
    const auto parts = engine::Split(code, '-');
    return parts.size() < 2 ? code : std::string(parts[0]).append("_").append(parts[1]);
}

std::string AndroidDeviceSettings::GetRegion() const {
    return Plugin().GetCountry();
}

// The device's country is the answer for every product, so the id plays no part.
void AndroidDeviceSettings::RequestProductLocale(const std::string& /*productID*/) {
    SendRecievedCountryCodeEvent(GetRegion());
}

bool AndroidDeviceSettings::HasStoragePermission() const {
    return Plugin().CheckWriteExternalPermission();
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& okay) {
    Plugin().RequestWriteExternalStoragePermission(title, body, okay);
}

}  // namespace VNCore::Utils
