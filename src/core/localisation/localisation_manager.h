#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/localised_language.h"

namespace VNLocalisation::Localisation {

/// Reads the language files and answers from the current one. A text that is not there reads as FALLBACK_TEXT.
class LocalisationManager {
public:
    static constexpr const char* FALLBACK_TEXT = "-KEY NOT FOUND-";
    static constexpr const char* DEFAULT_LANGUAGE_ID = "en";
    static constexpr const char* BASEFILENAME = "Localisation_";
    static constexpr const char* FILEEXTENSION = ".txt";
    static constexpr const char* FILEFOLDER = "Configs/Localisation";

    /// Tries the id ("pt_BR"), then its language alone ("pt"), then English.
    void SetLanguage(const std::string& languageID);
    void SetCurrentLanguage(const std::string& languageID) { SetLanguage(languageID); }
    /// Whether that added a language, or a higher version of one.
    bool ReadLanguageFile(const std::string& languageId);
    bool DoLanguageExist(const std::string& languageID) const { return m_languages.contains(languageID); }
    int GetCurrentVersion() const { return m_currentLanguage->Version(); }

    std::optional<std::string> FindString(std::string_view key) const { return m_currentLanguage->GetString(key); }
    std::string GetString(std::string_view key) const { return FindString(key).value_or(FALLBACK_TEXT); }
    /// Looks only at the names of the top level.
    bool ContainsKey(std::string_view key) const { return m_currentLanguage->Strings().Contains(key); }

    const std::vector<std::string>& GetArray(std::string_view key) const;
    int GetArrayCount(std::string_view key) const { return static_cast<int>(GetArray(key).size()); }
    std::string GetArrayEntry(std::string_view key, int index) const;
    std::string GetArrayRandomEntry(std::string_view key) const;

    /// For authoring: writes a language's JSON below the working folder. Throws for a bad id or a failed write.
    static void SaveLanguageToFile(std::string_view language, const std::string& languageID);
    static void SaveLanguageStringToFile(std::string_view language, const std::string& languageID) {
        SaveLanguageToFile(language, languageID);
    }

private:
    using Language = std::shared_ptr<const LocalisedLanguage>;

    bool TryLanguage(const std::string& languageID);

    std::map<std::string, Language> m_languages;
    Language m_currentLanguage = std::make_shared<LocalisedLanguage>();
};

}  // namespace VNLocalisation::Localisation
