/*
 * Answers text lookups through the text manager, if there is one.
 */
#include "core/localisation/localisation_access.h"

#include "core/localisation/text_manager.h"

namespace VNCore {

Arbor::LocalisationAccess::LocalisationAccess(VNLocalisation::Localisation::TextManager* textManager)
    : m_textManager(textManager) {}

std::string Arbor::LocalisationAccess::GetLocalisedString(std::string_view key) const {
    // The key comes back only when there is no manager; a manager that lacks the key gives its
    // fallback text instead.
    return m_textManager ? m_textManager->Get(key) : std::string(key);
}

bool Arbor::LocalisationAccess::HasText(std::string_view key) const {
    return m_textManager && m_textManager->HasText(key);
}

}  // namespace VNCore
