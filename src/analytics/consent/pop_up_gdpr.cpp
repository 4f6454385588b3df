/*
 * Shows the consent question, records the answer and reports the player's steps to analytics.
 * Configure fills the texts from the question's data and must run before any button is pressed,
 * because the handlers read m_data. Both answers pass through OnAgreePressed, which saves locally
 * and informs the backend. A refusal closes the pop-up, while an agreement keeps it open with
 * instructions for withdrawing.
 */
#include "analytics/consent/pop_up_gdpr.h"

#include "analytics/analytics_access.h"
#include "analytics/consent/stored_consent.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "analytics/records/player_schemas.h"
#include "core/utils/time_utils.h"
#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/service.h"
#include "platform/url_opener.h"
#include "settings/sections.h"

using namespace engine;

namespace VNGDPR::UI {

using VNCore::Arbor;
namespace Events = VNAnalytics::Analytics::Events;
namespace Params = VNAnalytics::Analytics::Params;
namespace Sections = VNGameSettings::Sections;

PARADE_COMPONENT(PopUpGDPR);

namespace {

bool IsNoConsentAllowed() {
    return Sections::Get(&Sections::Document::gdpr)->allowNoConsent;
}

}  // namespace

// The agree and refuse actions are bound to the small wrappers Agree and Refuse, which supply the
// argument that OnAgreePressed needs.
void PopUpGDPR::Describe(TypeBuilder<PopUpGDPR>& type) {
    type.Base<PopUpBase>()
        .Field("title", &PopUpGDPR::m_title)
        .Field("body", &PopUpGDPR::m_body)
        .Field("link", &PopUpGDPR::m_link)
        .Field("footer", &PopUpGDPR::m_footer)
        .Field("selectAcceptCheck", &PopUpGDPR::m_selectAcceptCheck)
        .Field("textOk", &PopUpGDPR::m_textOk)
        .Field("textGroup", &PopUpGDPR::m_textGroup)
        .Field("bodyTemplate", &PopUpGDPR::m_bodyTemplate)
        .Field("linkTemplate", &PopUpGDPR::m_linkTemplate)
        .Field("tick", &PopUpGDPR::m_tick)
        .Field("acceptGroup", &PopUpGDPR::m_acceptGroup)
        .Field("revokeGroup", &PopUpGDPR::m_revokeGroup)
        .Field("noThanks", &PopUpGDPR::m_noThanks)
        .Field("ok", &PopUpGDPR::m_ok)
        .Action("OnTickPressed", &PopUpGDPR::OnTickPressed)
        .Action("OnAgreePressed", &PopUpGDPR::Agree)
        .Action("OnNoThanksPressed", &PopUpGDPR::Refuse);
}

void PopUpGDPR::OnCreate() {
    CreateSchema();
    // Kept before the first tick turns the label white, so that removing the tick can restore it.
    m_textOkStartColor = m_textOk->GetColour();
}

void PopUpGDPR::Configure(Asset<GDPR::GDPRData> data) {
    m_data = std::move(data);
    m_title->SetKey(m_data->titleKey);
    if (!m_data->footerKey.empty()) m_footer->SetKey(m_data->footerKey);
    if (m_selectAcceptCheck) m_selectAcceptCheck->Object().SetActive(true);
    // The first entry is recognised by its address and fills the texts already in the layout;
    // later ones get copies of the templates. With an empty list the loop body never runs, so
    // front() is not called.
    for (const auto& entry : m_data->bodyLinks) ShowBodyLink(entry, &entry == &m_data->bodyLinks.front());

    // One setting governs both the refuse button and the footer, so the footer stays hidden when
    // refusing is not allowed, even if it has a text.
    const bool canRefuse = IsNoConsentAllowed();
    m_noThanks->SetActive(canRefuse);
    m_footer->Object().SetActive(canRefuse);
    Arbor::Analytics()->SendEvent(Events::GDPR_POPUP_SHOWN, Params::NO_CONSTENT_ALLOWED, canRefuse);
}

void PopUpGDPR::OnTickPressed() {
    // The tick object's own visibility is the state, with no separate flag. A first press shows it
    // and enables the button; a second hides it and disables the button again.
    const bool ticked = !m_tick->IsActiveSelf();
    m_tick->SetActive(ticked);
    m_ok->SetInteractable(ticked);
    m_textOk->SetColour(ticked ? Colour{1, 1, 1, 1} : m_textOkStartColor);
}

void PopUpGDPR::OnLinkPressed(const std::string& link) {
    Arbor::Analytics()->SendEvent(Events::GDPR_LINK_PRESSED, {{Params::VERSION, m_data->version},
                                                              {Params::NO_CONSTENT_ALLOWED, IsNoConsentAllowed()}});
    platform::OpenUrl(link);
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    // A stray tap on a pop-up that is leaving must not overturn the answer.
    if (IsClosing()) return;

    // One timestamp goes to both the save data and the backend, so that the stored answer does not
    // look newer than the one sent when the manager compares them.
    const std::int64_t now = VNCore::Utils::TimeUtils::GetEpochTimeMills();
    GDPR::StoredConsent::Save(m_data->version, agreed, now);
    m_server.UpdateGDPRAgreed(m_data->version, agreed, now);

    if (!agreed) {
        Arbor::Analytics()->SendEvent(Events::GDPR_NO_THANKS_PRESSED);
        CloseAs("No Thanks");
        return;
    }
    ShowRevokeView();
    Arbor::Analytics()->SendEvent(Events::GDPR_I_AGREE_OK_PRESSED, Params::NO_CONSTENT_ALLOWED, IsNoConsentAllowed());
    // The pop-up is still open here, so the close type is noted now for the moment the player
    // dismisses it.
    if (auto* record = GetSchema()) record->SetCloseType("Agree");
}

void PopUpGDPR::ShowBodyLink(const GDPR::GDPRData::BodyLink& entry, bool isFirst) {
    if (!entry.bodyKey.empty()) (isFirst ? *m_body : AddText(*m_bodyTemplate)).SetKey(entry.bodyKey);
    if (entry.linkKey.empty()) return;

    // The first link joins m_text so that ShowRevokeView removes it with the copies. The first
    // body text is left out because that view reuses it.
    if (isFirst) m_text.push_back(m_link);
    Text& link = isFirst ? *m_link : AddText(*m_linkTemplate);
    link.Object().SetActive(true);
    link.SetKey(entry.linkKey);
    // The link's object must carry a Button. The handler holds its own copy of the address, since
    // entry is only a reference.
    link.Object().GetComponent<Button>()->Clicked.Subscribe(this, [this, url = entry.link] { OnLinkPressed(url); });
}

Text& PopUpGDPR::AddText(const Prefab& prefab) {
    // The returned reference is to the text itself, not to its handle in m_text, so it stays valid
    // when the vector grows.
    return *m_text.emplace_back(prefab.Instantiate<Text>(&m_textGroup->GetTransform()));
}

void PopUpGDPR::ShowRevokeView() {
    // The exchange leaves m_text empty before the objects go, so no handles to destroyed texts
    // remain in it.
    for (const Handle<Text>& text : std::exchange(m_text, {})) text->Object().DestroyNow();
    const bool isIos = platform::Service<platform::Device>().isIos;
    m_body->SetKey(isIos ? m_data->revokeConsentIosKey : m_data->revokeConsentAndroidKey);

    m_footer->Object().SetActive(false);
    m_acceptGroup->SetActive(false);
    m_noThanks->SetActive(false);
    if (m_selectAcceptCheck) m_selectAcceptCheck->Object().SetActive(false);
    m_revokeGroup->SetActive(true);
}

}  // namespace VNGDPR::UI
