/*
 * Turns a localisation key into text on the same object, at creation and whenever SetText brings a
 * new key.
 */
#include "gameplay_kit/components/ui_text_lookup.h"

#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(UITextLookup);

void UITextLookup::Describe(TypeBuilder<UITextLookup>& type) {
    type.Base<Component>().Field("stringKey", &UITextLookup::m_stringKey);
}

void UITextLookup::SetText(std::string key) {
    m_stringKey = std::move(key);
    LookupText();
}

void UITextLookup::LookupText() {
    // The exchange stores the new key and returns the old one. Going from "a" to "b" compares "a"
    // with "b" and carries on; a second call compares "b" with "b" and stops.
    if (std::exchange(m_prevStringKey, m_stringKey) == m_stringKey) return;
    SetLocalisedText(Vornel::GetLocalisedText(m_stringKey));
    if (m_delegate) m_delegate->OnTextLocalised();
}

void UITextLookup::SetLocalisedText(std::string value) const {
    if (Text* text = Object().GetComponent<Text>()) text->SetText(std::move(value));
}

}  // namespace VNGameplay
