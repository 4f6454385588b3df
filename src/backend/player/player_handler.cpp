/*
 * Asks the backend for this device's player, retries until there is one, then reports changed
 * device identifiers to it. Initialise subscribes to the events and sends the first request; the
 * answer arrives in HandlePlayer or PlayerCreated, which both store it through SetPlayer, while
 * Error plans another attempt. m_player is the state the methods share: while it is null, retries
 * go on and no identifier is uploaded. Initialise has to run before Renew, which uses the server
 * and the test system unchecked.
 */
#include "backend/player/player_handler.h"

#include <algorithm>
#include <utility>

#include "analytics/analytics_access.h"
#include "analytics/gdpr_access.h"
#include "analytics/records/app_schemas.h"
#include "backend/client/server.h"
#include "backend/player/client_ab_test_system.h"
#include "backend/records/gdpr_consent_record.h"
#include "backend/server_events.h"
#include "core/core_access.h"
#include "core/device/app_delegate_loudspeaker.h"
#include "core/device/device_settings.h"
#include "core/localisation/localisation_access.h"
#include "core/utils/coroutine_helper.h"
#include "core/utils/digests.h"
#include "engine/base/contain.h"
#include "engine/base/strings.h"
#include "platform/sdks/advertising_id.h"
#include "platform/service.h"

using namespace VNCore;

namespace VNServer::Player {

using Events::ServerEvents;

void PlayerHandler::Initialise(Server::Server& server, Utils::DeviceSettingsManager*,
                               ClientAB::ClientABTestSystem& clientABTestSystem) {
    m_server = &server;
    Utils::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Subscribe(this,
                                                                              &PlayerHandler::GotNotificationToken);
    Utils::DeviceSettings::IDFAReceived.Subscribe(this, &PlayerHandler::HandleIDFAReceived);
    ServerEvents::ExtraData.Subscribe(this, &PlayerHandler::UpdatePlayerSegments);
    m_clientABTestSystem = &clientABTestSystem;
    // Comes last because an empty player id leads straight to CreatePlayer, which dereferences
    // m_clientABTestSystem.
    CreateOrGetPlayer();
}

void PlayerHandler::CreateOrGetPlayer() {
    // A retry gets here after a pause, so the handle is tested again each time.
    if (!m_server) return;
    const std::string& playerID = m_server->GetAuthPlayer().authPlayerId;
    if (playerID.empty()) {
        CreatePlayer();
    } else {
        m_playerServer.GetPlayer(*m_server, playerID);
    }
}

void PlayerHandler::Renew() {
    // Error does nothing while a player is set, so the old one has to go first for a failed
    // creation to be retried.
    m_player.reset();
    CreatePlayer();
}

void PlayerHandler::CreatePlayer() {
    // The outer optional tells whether the draw took place; the inner one may be empty even then,
    // and that result is kept too.
    if (!m_clientABGroups) m_clientABGroups = m_clientABTestSystem->AssignGroups();
    m_playerServer.CreatePlayer(*m_server, *m_clientABGroups);
}

// The queue gives up on a backend that stays away, so without this a first start during an outage would have no player
// until the next start.
void PlayerHandler::Error() {
    // A second failure during a pause neither starts another coroutine nor doubles the pause
    // again.
    if (m_player || m_isRetryWaiting) return;
    m_isRetryWaiting = true;
    // exchange returns the pause to use now and stores the next one: 30, 60, 120, 240, 480, then
    // 600 each time.
    VNCore::Utils::CoroutineHelper::Run(
        AskAgainAfter(std::exchange(m_nextRetrySeconds, std::min(m_nextRetrySeconds * 2, LONGEST_RETRY_SECONDS))));
}

engine::Routine PlayerHandler::AskAgainAfter(float seconds) {
    // Taken before the pause, since the handler may be destroyed during it; no member may be
    // touched until the handle has been tested.
    const engine::Handle self(this);
    co_await engine::RealSeconds(seconds);
    if (!self) co_return;
    // Cleared before asking, or Error would ignore a failure of this very attempt.
    m_isRetryWaiting = false;
    if (!m_player) CreateOrGetPlayer();
}

void PlayerHandler::HandlePlayer(std::shared_ptr<const Requests::Player> player, const Server::Response& response) {
    SetPlayer(player);
    // The consent record comes in the same response and is handed over before the event, so
    // subscribers run after it is set.
    if (auto* consent = Arbor::GDPR())
        consent->SetConsentRecord(response->GetHelperObject<Requests::GDPRConsentRecord>());
    ServerEvents::SendGotPlayerEvent(*player);
}

void PlayerHandler::PlayerCreated(std::shared_ptr<const Requests::Player> player) {
    if (auto* analytics = Arbor::Analytics()) {
        // The id is set before the event is added, so that analytics already knows the player it
        // concerns.
        analytics->SetPlayerID(m_server->GetAuthPlayer().authPlayerId);
        analytics->AddEvent(VNAnalytics::Analytics::PlayerCreatedSchema(player->country, m_segmentIDs));
    }
    SetPlayer(player);
    // Only a player that replaces a lost one is announced to the user; a first start stays silent.
    if (!m_server->GetAuthPlayer().lostPlayerId.empty()) TellOfNewPlayer();
    ServerEvents::SendNewPlayerEvent(*player);
}

// What was bought and the consent given stay with the player given up; the person playing should know why.
void PlayerHandler::TellOfNewPlayer() {
    if (std::exchange(m_hasToldOfNewPlayer, true)) return;
    engine::Contain("telling of a new player", [] {
        auto* core = Arbor::Core();
        const auto* texts = Arbor::Localisation();
        if (core && texts) core->ShowPopUpInfo({}, texts->GetLocalisedString("NewPlayer.Title"));
    });
}

void PlayerHandler::SetPlayer(std::shared_ptr<const Requests::Player> player) {
    // Stored before the request, because GotAdvertisingIdentifier compares with this player and
    // uploads nothing without one.
    m_player = std::move(player);
    if (!m_requestedAdvertisingIDThisBoot) RequestAdvertisingID();
}

void PlayerHandler::HandleIDFAReceived(bool) {
    RequestAdvertisingID();
}

void PlayerHandler::RequestAdvertisingID() {
    m_requestedAdvertisingIDThisBoot = true;
    platform::Service<platform::AdvertisingId>().Request(Bind(&PlayerHandler::GotAdvertisingIdentifier));
}

void PlayerHandler::GotAdvertisingIdentifier(const std::string& advertisingId, bool, const std::string&) {
    // Upper case first, so that "ab-1" and "AB-1" give the same hash.
    const std::string hash = Utils::Encryption::CalculateMD5Hash(engine::ToUpper(advertisingId));
    if (m_player && m_player->advertisingID == hash) return;

    // A device that limits tracking gives all zeros.
    const bool isRealID = advertisingId.find_first_not_of("0-") != std::string::npos;
    // One character other than 0 or a dash makes the id real. The analytics event below does not
    // depend on this test or on a player.
    if (m_player && isRealID) m_playerServer.UpdatePlayerAdvertisingID(m_server->GetAuthPlayer().authPlayerId, hash);
    SendADIDEvent(hash);
}

void PlayerHandler::SendADIDEvent(const std::string& hash) {
    if (auto* analytics = Arbor::Analytics()) analytics->AddEvent(VNAnalytics::Analytics::AdvertisingIDSchema(hash));
}

void PlayerHandler::GotNotificationToken(const std::string& token) {
    // A token that the player record already holds costs no request.
    if (!m_player || m_player->pushNotificationToken == token) return;
    m_playerServer.UpdatePlayerNotificationToken(m_server->GetAuthPlayer().authPlayerId, token);
}

void PlayerHandler::UpdatePlayerSegments(const Table& extraData) {
    // Kept for the analytics event in PlayerCreated, which reads whatever the latest extra data
    // left here.
    Fields::Fill(m_segmentIDs, extraData.Get("segment_ids"), Fields::FillMode::INIT_EMPTY_ARRAYS);
}

}  // namespace VNServer::Player
