#pragma once

#include "core/localisation/localisation_manager.h"
#include "engine/base/handle.h"

namespace engine {
class Text;
}

namespace VNLocalisation::Localisation {

/// Gives the code and the templates their texts in the device's language.
class TextManager final : public engine::Tracked {
public:
    static constexpr const char* DEBUG_MISSING_STRING_TEXT = "_0_";
    /// Replaces every translated text, so that any that is built in stands out.
    static inline bool DEBUG_TEST_MISSING_STRINGS = false;

    void Initialise();

    std::string Get(std::string_view key) const { return Shown(m_localisationManager.GetString(key)); }
    bool Contains(std::string_view key) const { return m_localisationManager.ContainsKey(key); }
    /// Whether Get would find it; Contains sees only the top level.
    bool HasText(std::string_view key) const { return m_localisationManager.FindString(key).has_value(); }

    std::string Get(std::string_view key, int index) const {
        return Shown(m_localisationManager.GetArrayEntry(key, index));
    }
    std::string GetRandom(std::string_view arrayKey) const {
        return Shown(m_localisationManager.GetArrayRandomEntry(arrayKey));
    }
    int Count(std::string_view key) const { return m_localisationManager.GetArrayCount(key); }
    const std::vector<std::string>& GetAll(std::string_view key) const { return m_localisationManager.GetArray(key); }

private:
    static std::string Shown(std::string text) {
        return DEBUG_TEST_MISSING_STRINGS ? DEBUG_MISSING_STRING_TEXT : std::move(text);
    }

    LocalisationManager m_localisationManager;
};

struct TextExtensions {
    static void SetTextAlpha(engine::Text& text, float alpha);
};

}  // namespace VNLocalisation::Localisation
