#pragma once

#include "core/ui/pop_up_base.h"

namespace engine {
class Text;
}

namespace VNCore {

/// Our own question about tracking, for platforms that go on to ask theirs.
class VNIDFAPopUp final : public UI::PopUpBase {
public:
    static void Describe(engine::TypeBuilder<VNIDFAPopUp>& type);

    /// Notes in the analytics record whether a placement asked for the pop-up.
    void Init(bool placement);

    void OnDeclinePressed() { CloseAs("reject"); }
    void OnAcceptPressed() { CloseAs("accept"); }
    void SoftPopupClosed() { Close(); }

private:
    void OnStart() override;

    engine::Handle<engine::SceneObject> m_declineButton;
    engine::Handle<engine::SceneObject> m_fakeDeclineButton;
    engine::Handle<engine::Text> m_titleText;
    engine::Handle<engine::Text> m_descriptionText;
    engine::Handle<engine::Text> m_declineText;
    engine::Handle<engine::Text> m_declineFakeText;
    engine::Handle<engine::Text> m_acceptText;
};

}  // namespace VNCore
