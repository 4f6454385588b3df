#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "gameplay_kit/helpers/weak_delegate.h"

namespace VNGameplay {

/// Writes a localised string into the text on its object, and tells a delegate when it has.
class UITextLookup : public engine::Component {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;
    };

    static constexpr std::array<std::string_view, 1> SUPPORTED_TEXT_COMPONENTS{"Text"};

    static void Describe(engine::TypeBuilder<UITextLookup>& type);

    void SetDelegate(IDelegate* delegate) { m_delegate = delegate; }
    void SetText(std::string key);
    /// Does nothing while the key is the one last looked up.
    void LookupText();
    void SetLocalisedText(std::string value) const;

private:
    void OnCreate() override { LookupText(); }

    std::string m_stringKey;
    std::string m_prevStringKey;
    WeakDelegate<IDelegate> m_delegate;
};

}  // namespace VNGameplay
