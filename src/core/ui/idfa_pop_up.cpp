/*
 * Asks the player about tracking and notes the answer in the pop-up's analytics record. Init and
 * OnStart both call CreateSchema, and whichever runs first opens the record, as a second call
 * keeps the one already open.
 */
#include "core/ui/idfa_pop_up.h"

#include "analytics/records/player_schemas.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "settings/sections.h"

namespace VNCore {

namespace Sections = VNGameSettings::Sections;

PARADE_COMPONENT(VNIDFAPopUp);

void VNIDFAPopUp::Describe(engine::TypeBuilder<VNIDFAPopUp>& type) {
    type.Base<PopUpBase>()
        .Field("declineButton", &VNIDFAPopUp::m_declineButton)
        .Field("fakeDeclineButton", &VNIDFAPopUp::m_fakeDeclineButton)
        .Field("titleText", &VNIDFAPopUp::m_titleText)
        .Field("descriptionText", &VNIDFAPopUp::m_descriptionText)
        .Field("declineText", &VNIDFAPopUp::m_declineText)
        .Field("declineFakeText", &VNIDFAPopUp::m_declineFakeText)
        .Field("acceptText", &VNIDFAPopUp::m_acceptText)
        .Action("OnDeclinePressed", &VNIDFAPopUp::OnDeclinePressed)
        .Action("OnAcceptPressed", &VNIDFAPopUp::OnAcceptPressed)
        .Action("SoftPopupClosed", &VNIDFAPopUp::SoftPopupClosed);
}

void VNIDFAPopUp::Init(bool placement) {
    CreateSchema();
    // A placement is recorded as 0, any other opening as 1. Without analytics there is no record
    // and nothing is noted.
    if (auto* schema = GetSchema()) schema->SetValue(placement ? 0 : 1);
}

void VNIDFAPopUp::OnStart() {
    CreateSchema();

    // With no idfaSettings section the flag is false and the ordinary decline button shows. The
    // two buttons get opposite states, so just one is active, and both carry the same label.
    const auto settings = Sections::Find(&Sections::Document::idfaSettings);
    const bool softForceAccept = settings && settings->softForceAccept;
    m_declineButton->SetActive(!softForceAccept);
    m_fakeDeclineButton->SetActive(softForceAccept);

    m_titleText->SetKey("IDFA.Title");
    m_descriptionText->SetKey("IDFA.Description");
    m_declineText->SetKey("IDFA.DontAllowButton");
    m_declineFakeText->SetKey("IDFA.DontAllowButton");
    m_acceptText->SetKey("IDFA.Accept");
}

}  // namespace VNCore
