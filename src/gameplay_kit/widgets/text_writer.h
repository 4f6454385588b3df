#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace VNGameplay {

/// Types a message letter by letter, with a talking sound at every second one. In rich text, a span in a one-letter tag
/// appears all at once, so that half a tag is never seen.
class TextWriter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextWriter>& type);

    void SetText(std::string text, engine::Action callback = {});
    /// Shows the whole message at once, without the callback.
    void FinishMessage();
    /// Empties what is shown; typing goes on.
    void ClearMessage();

private:
    void OnCreate() override;
    engine::Text& Display();
    engine::Routine TypeText(engine::Action callback);

    float m_letterPause = 0.015f;
    std::string m_message;
    /// The text on the same object, unless another is set.
    engine::Handle<engine::Text> m_textComp;
    /// Whether the next letter sounds.
    bool m_sound = false;
};

}  // namespace VNGameplay
