/*
 * Lets the player flip sound and vibration, write a feedback mail and read the privacy policy, and
 * holds the button that opens this pop-up. The pop-up keeps no copy of either setting: it asks the
 * audio and haptics objects for the current state, writes the opposite back, then shows and
 * reports the change. Audio and haptics have to exist before it starts, while analytics and the
 * server may be absent.
 */
#include "core/ui/pop_up_settings.h"

#include "analytics/analytics_access.h"
#include "analytics/events/event_names.h"
#include "analytics/events/param_names.h"
#include "backend/server_access.h"
#include "core/audio/audio_access.h"
#include "core/haptics/haptics_access.h"
#include "core/ui/ui_animator.h"
#include "core/utils/encoding.h"
#include "core/vornel.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "platform/url_opener.h"
#include "settings/sections.h"

namespace VNUserInterface {

namespace Events = VNAnalytics::Analytics::Events;
namespace Sections = VNGameSettings::Sections;
using VNCore::Arbor;
using VNCore::UI::UIAnimator;

namespace {

void ShowFlip(UIAnimator* toggle, bool on) {
    // The slide animations belong to a flip made just now; OnStart uses ANIM_ON and ANIM_OFF to
    // show the state already held.
    if (toggle) toggle->PlayAnimation(on ? PopUpSettings::ANIM_SLIDEON : PopUpSettings::ANIM_SLIDEOFF);
    if (on) {
        Arbor::Audio()->PlayButtonPositive();
    } else {
        Arbor::Audio()->PlayButtonNegative();
    }
}

void ReportFlip(std::string_view eventName, bool on) {
    if (!Arbor::Analytics()) return;
    // The status is the state after the flip, so switching sound off sends "off".
    Arbor::Analytics()->SendEvent(eventName, VNAnalytics::Analytics::Params::STATUS, on ? "on" : "off");
}

std::string FeedbackMailUrl() {
    const std::string gameName = Vornel::GetLocalisedText("Generic.GameName");
    // Without a server the mail is still composed, with an empty player id in its body.
    const std::string playerId = Arbor::Server() ? Arbor::Server()->GetPlayerID() : "";
    return VNCore::Utils::MailtoUrl(Vornel::GetLocalisedText("SettingsScreen.EmailRecipient"),
                                    Vornel::GetLocalisedText("SettingsScreen.EmailSubject", {gameName}),
                                    Vornel::GetLocalisedText("SettingsScreen.EmailBody", {playerId}));
}

}  // namespace

PARADE_COMPONENT(PopUpSettings);
PARADE_COMPONENT(SettingsButton);

void PopUpSettings::Describe(engine::TypeBuilder<PopUpSettings>& type) {
    type.Base<PopUpBase>()
        .Field("soundToggle", &PopUpSettings::m_soundToggle)
        .Field("soundIcon", &PopUpSettings::m_soundIcon)
        .Field("soundOnSprite", &PopUpSettings::m_soundOnSprite)
        .Field("soundOffSprite", &PopUpSettings::m_soundOffSprite)
        .Field("hapticToggleGroup", &PopUpSettings::m_hapticToggleGroup)
        .Field("hapticToggle", &PopUpSettings::m_hapticToggle)
        .Action("OnSoundTogglePressed", &PopUpSettings::OnSoundTogglePressed)
        .Action("OnHapticTogglePressed", &PopUpSettings::OnHapticTogglePressed)
        .Action("OnEmailPressed", &PopUpSettings::OnEmailPressed)
        .Action("OnPrivacyPolicyPressed", &PopUpSettings::OnPrivacyPolicyPressed)
        .Action("OnClosePressed", &PopUpSettings::OnClosePressed);
}

std::string PopUpSettings::MyEscapeURL(std::string_view text) {
    return VNCore::Utils::EscapeMailField(text);
}

void PopUpSettings::OnStart() {
    // A template may leave out the sound switch and its icon. The haptic fields are used without a
    // check, so it has to fill them, even where vibration is unsupported and the group is hidden.
    if (m_soundToggle) m_soundToggle->PlayAnimation(Arbor::Audio()->SFXEnabled() ? ANIM_ON : ANIM_OFF);
    ShowSoundIcon(Arbor::Audio()->SFXEnabled());
    m_hapticToggleGroup->SetActive(Arbor::Haptics()->GetSupported());
    m_hapticToggle->PlayAnimation(Arbor::Haptics()->GetEnabled() ? ANIM_ON : ANIM_OFF);
    Vornel::SendEvent(Events::SETTINGS_PRESSED);
    Arbor::Audio()->PlayButtonPositive();
}

void PopUpSettings::OnSoundTogglePressed() {
    const bool on = !Arbor::Audio()->SFXEnabled();
    // The setting changes before ShowFlip asks for its button sound. That way the sound for
    // switching on is requested with effects already enabled, and the one for switching off with
    // them already disabled.
    Arbor::Audio()->SetSFXEnabled(on);
    ReportFlip(Events::SOUND_TOGGLED, on);
    ShowFlip(m_soundToggle.Get(), on);
    ShowSoundIcon(on);
}

void PopUpSettings::ShowSoundIcon(bool on) const {
    const engine::Asset<engine::Texture>& sprite = on ? m_soundOnSprite : m_soundOffSprite;
    // If the sprite for this state is not set, the icon keeps the picture it has.
    if (m_soundIcon && sprite) m_soundIcon->SetSprite(sprite);
}

void PopUpSettings::OnHapticTogglePressed() {
    const bool on = !Arbor::Haptics()->GetEnabled();
    Arbor::Haptics()->SetEnabled(on);
    ShowFlip(m_hapticToggle.Get(), on);
    ReportFlip(Events::HAPTIC_TOGGLED, on);
}

void PopUpSettings::OnEmailPressed() {
    // Only airplane mode is tested for here. A mail link that then fails to open is told of by the
    // handler that CoreUI::Initialise registers.
    if (Vornel::IsInAirplaneMode()) {
        Vornel::ShowPopUpInfo();
        Arbor::Audio()->PlayButtonNegative();
    } else {
        platform::OpenUrl(FeedbackMailUrl());
        Arbor::Audio()->PlayButtonPositive();
    }
}

void PopUpSettings::OnPrivacyPolicyPressed() {
    const auto gdpr = Sections::Find(&Sections::Document::gdpr);
    // With no gdpr section, or an empty link in it, the press does nothing.
    if (gdpr && !gdpr->privacyPolicyLink.empty()) platform::OpenUrl(gdpr->privacyPolicyLink);
}

void PopUpSettings::OnClosePressed() {
    Close();
    Arbor::Audio()->PlayButtonNegative();
}

void SettingsButton::Describe(engine::TypeBuilder<SettingsButton>& type) {
    type.Action("OnPress", &SettingsButton::OnPress);
}

void SettingsButton::OnPress() {
    // A missing template or canvas makes ShowPopup return null with nothing left behind, so the
    // result needs no check.
    VNCore::UI::PopUpBase::ShowPopup<PopUpSettings>(PopUpSettings::PREFAB_NAME);
}

}  // namespace VNUserInterface
