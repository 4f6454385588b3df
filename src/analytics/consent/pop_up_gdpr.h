#pragma once

#include "analytics/consent/gdpr_data.h"
#include "backend/requests/analytics_requests.h"
#include "core/ui/pop_up_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VNGDPR::UI {

/// Asks for consent. Agreeing needs the tick first, and then turns the pop-up into a note on how to withdraw.
class PopUpGDPR final : public VNCore::UI::PopUpBase {
public:
    static void Describe(engine::TypeBuilder<PopUpGDPR>& type);

    void Configure(engine::Asset<GDPR::GDPRData> data);

    void OnTickPressed();
    void OnLinkPressed(const std::string& link);
    void OnAgreePressed(bool agreed);

private:
    void OnCreate() override;
    void Agree() { OnAgreePressed(true); }
    void Refuse() { OnAgreePressed(false); }

    void ShowBodyLink(const GDPR::GDPRData::BodyLink& entry, bool isFirst);
    engine::Text& AddText(const engine::Prefab& prefab);
    void ShowRevokeView();

    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_body;
    engine::Handle<engine::Text> m_link;
    engine::Handle<engine::Text> m_footer;
    engine::Handle<engine::Text> m_selectAcceptCheck;
    engine::Handle<engine::Text> m_textOk;
    /// Further paragraphs and links are copies of these two templates, added to this layout group.
    engine::Handle<engine::SceneObject> m_textGroup;
    engine::Asset<engine::Prefab> m_bodyTemplate;
    engine::Asset<engine::Prefab> m_linkTemplate;
    engine::Handle<engine::SceneObject> m_tick;
    engine::Handle<engine::SceneObject> m_acceptGroup;
    engine::Handle<engine::SceneObject> m_revokeGroup;
    engine::Handle<engine::SceneObject> m_noThanks;
    engine::Handle<engine::Button> m_ok;

    engine::Asset<GDPR::GDPRData> m_data;
    VNServer::Requests::GDPRServer m_server;
    engine::Colour m_textOkStartColor;
    /// The texts that go when the player agrees.
    std::vector<engine::Handle<engine::Text>> m_text;
};

}  // namespace VNGDPR::UI
