/*
 * Loads language files on demand and answers lookups from the one that is current. SetLanguage
 * tries ids in turn through TryLanguage, which reads the file and then switches to the language if
 * it is held. Loaded languages stay in `m_languages` under the id their own file states. Before a
 * first success the current language is an empty one, so lookups work and find nothing.
 */
#include "core/localisation/localisation_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/utils/file_utils.h"
#include "engine/assets/resources.h"
#include "engine/base/random.h"

namespace VNLocalisation::Localisation {
namespace {

/// The id comes from the device and goes into a path.
bool IsLanguageID(std::string_view id) {
    // Dots and slashes are refused, so an id cannot lead out of the language folder. An empty id
    // is refused too.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

void LocalisationManager::SetLanguage(const std::string& languageID) {
    if (TryLanguage(languageID)) return;
    const std::size_t separator = languageID.find('_');
    if (separator != std::string::npos && TryLanguage(languageID.substr(0, separator))) return;
    // If this fails as well, the language that was current stays.
    TryLanguage(DEFAULT_LANGUAGE_ID);
}

bool LocalisationManager::TryLanguage(const std::string& languageID) {
    // The result is not used, because false can also mean that an equal or higher version is
    // already loaded. Whether the language is held decides.
    ReadLanguageFile(languageID);
    const bool exists = DoLanguageExist(languageID);
    if (exists) m_currentLanguage = m_languages[languageID];
    return exists;
}

bool LocalisationManager::ReadLanguageFile(const std::string& languageId) {
    if (!IsLanguageID(languageId)) return false;
    const auto file = engine::Resources::ReadFile(std::string(FILEFOLDER) + "/" + BASEFILENAME + languageId);
    if (!file) return false;

    auto language = std::make_shared<LocalisedLanguage>();
    language->ParseJsonData(file->bytes);
    // The id stays empty when parsing stopped before the locale was read; such a file is
    // discarded.
    if (language->ID().empty()) return false;

    Language& loaded = m_languages[language->ID()];
    // A new id gives a null entry, which is always filled. With version 3 loaded, another 3 is
    // ignored and a 4 replaces it.
    if (loaded && loaded->Version() >= language->Version()) return false;
    // The current language is a shared pointer of its own, so it goes on using the old version
    // until a language is set again.
    loaded = std::move(language);
    return true;
}

const std::vector<std::string>& LocalisationManager::GetArray(std::string_view key) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<std::string> NO_TEXTS;
    const auto& arrays = m_currentLanguage->Arrays();
    const auto entry = arrays.find(key);
    return entry == arrays.end() ? NO_TEXTS : entry->second;
}

std::string LocalisationManager::GetArrayEntry(std::string_view key, int index) const {
    const std::vector<std::string>& texts = GetArray(key);
    return index >= 0 && index < std::ssize(texts) ? texts[static_cast<std::size_t>(index)] : FALLBACK_TEXT;
}

std::string LocalisationManager::GetArrayRandomEntry(std::string_view key) const {
    const int count = GetArrayCount(key);
    // A missing or empty array is answered before drawing, as there is no index to choose from.
    return count == 0 ? FALLBACK_TEXT : GetArrayEntry(key, engine::Random::Range(0, count));
}

void LocalisationManager::SaveLanguageToFile(std::string_view language, const std::string& languageID) {
    if (!IsLanguageID(languageID)) throw std::invalid_argument("\"" + languageID + "\" is not a language id");
    VNCore::Utils::FileUtils::CreateWriteTextFile(FILEFOLDER, BASEFILENAME + languageID, language);
}

}  // namespace VNLocalisation::Localisation
