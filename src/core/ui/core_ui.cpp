/*
 * Opens the information pop-up through a delegate that supplies its template and canvas, and uses
 * that pop-up to tell of a link that could not be opened or a template that could not be loaded.
 * Initialise has to come first, since ShowInfoPopUp does nothing until it has a delegate. Both
 * tellings stay silent while the core or the localisation is absent.
 */
#include "core/ui/core_ui.h"

#include <utility>

#include "core/core_access.h"
#include "core/localisation/localisation_access.h"
#include "core/ui/connection_pop_ups.h"
#include "core/vornel.h"
#include "engine/assets/resources.h"
#include "engine/base/contain.h"
#include "engine/scene/describe.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "platform/log.h"
#include "platform/url_opener.h"

namespace VNCore::UI {
namespace {

/// What the player can take to a browser or a mail program: a web address whole, a mail address without the rest.
std::string AddressOf(const std::string& url) {
    // For "mailto:me?subject=x" the '?' is at 9, so 9 - 7 = 2 characters are taken: "me". Without
    // a '?' the count stays huge and substr stops at the end.
    return url.starts_with("mailto:") ? url.substr(7, url.find('?') - 7) : url;
}

void TellOfUnopenedLink(const std::string& url) {
    engine::Contain("telling of a link that could not be opened", [&url] {
        if (!Arbor::Core() || !Arbor::Localisation()) return;
        Vornel::ShowPopUpInfo({}, Vornel::GetLocalisedText("Links.NotOpened", {AddressOf(url)}));
    });
}

}  // namespace

engine::Asset<engine::Prefab> LoadTemplate(std::string_view path) {
    try {
        return engine::Resources::Load<engine::Prefab>(path);
    } catch (const engine::AssetError& error) {
        platform::Log::Error("{}", error.what());
        static bool s_hasTold = false;
        // The flag is set before the telling starts, so another load failure during it cannot
        // begin a second one. The one chance is spent even if the core is not there yet.
        if (!std::exchange(s_hasTold, true)) {
            engine::Contain("telling of a part that could not be loaded", [] {
                if (!Arbor::Core() || !Arbor::Localisation()) return;
                Vornel::ShowPopUpInfo({}, Vornel::GetLocalisedText("LoadFailed.Body"));
            });
        }
        return nullptr;
    }
}

void CoreUI::Initialise(IDelegate* del) {
    m_delegate = del;
    platform::OnUrlNotOpened(TellOfUnopenedLink);
}

void CoreUI::ShowInfoPopUp(engine::Action closedCallback, const std::string& overrideBodyText) const {
    if (!m_delegate) return;
    // When the pop-up cannot be opened this is null, and closedCallback never runs.
    if (auto* popUp = PopUpBase::ShowPopup<PopUpInfo>(m_delegate->GetInfoPopUp(), std::move(closedCallback))) {
        popUp->Init(overrideBodyText);
    }
}

}  // namespace VNCore::UI

namespace VNCore::Interface {

PARADE_COMPONENT(CoreUIInterface);

void CoreUIInterface::Describe(engine::TypeBuilder<CoreUIInterface>& type) {
    type.Field("prefabInfoPopUp", &CoreUIInterface::m_prefabInfoPopUp)
        .Field("prefabForceConnectionPopUp", &CoreUIInterface::m_prefabForceConnectionPopUp)
        .Field("prefabIDFA", &CoreUIInterface::m_prefabIDFA)
        .Field("prefabVornelIDFA", &CoreUIInterface::m_prefabVornelIDFA)
        .Field("canvas", &CoreUIInterface::m_canvas);
}

}  // namespace VNCore::Interface
