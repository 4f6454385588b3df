/*
 * Sets the language from the device and hooks the lookup into the engine's text component.
 */
#include "core/localisation/text_manager.h"

#include "core/core_access.h"
#include "engine/ui/text.h"

namespace VNLocalisation::Localisation {

void TextManager::Initialise() {
    // Without a language code the empty id fails the id check, and English is tried.
    m_localisationManager.SetLanguage(VNCore::Arbor::Core()->DeviceGetLanguageCode().value_or(""));

    // The translator holds a handle, not a bare pointer, so it can tell when the manager is gone.
    // FindString leaves a missing key empty instead of giving the fallback text.
    engine::Text::SetTranslator([self = engine::Handle(this)](std::string_view key) {
        auto text = self ? self->m_localisationManager.FindString(key) : std::nullopt;
        if (text) text = Shown(std::move(*text));
        return text;
    });
}

void TextExtensions::SetTextAlpha(engine::Text& text, float alpha) {
    text.SetColour(text.GetColour().WithAlpha(std::min(alpha, 1.0f)));
}

}  // namespace VNLocalisation::Localisation
