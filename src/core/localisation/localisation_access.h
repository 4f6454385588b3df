#pragma once

#include <string>
#include <string_view>

#include "core/arbor.h"
#include "engine/base/handle.h"

namespace VNLocalisation::Localisation {
class TextManager;
}

namespace VNCore {

/// Texts in the player's language, by dotted key. Without the text manager a key stands for its text.
class Arbor::LocalisationAccess {
public:
    explicit LocalisationAccess(VNLocalisation::Localisation::TextManager* textManager);

    std::string GetLocalisedString(std::string_view key) const;
    bool HasText(std::string_view key) const;

private:
    engine::Handle<VNLocalisation::Localisation::TextManager> m_textManager;
};

}  // namespace VNCore
