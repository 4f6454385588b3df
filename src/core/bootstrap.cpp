/*
 * Starts the game's modules one after another and later forwards pause and quit to them. OnCreate
 * makes the Modules store and runs InitialiseModules, whose steps create modules, initialise them
 * and register them in the Arbor hub, where later steps can find them. If a step throws,
 * CompleteHub registers the hub's entries without modules and the exception goes on, so the game's
 * objects are not switched on. Pause and quit work from the store, not from the hub, and skip
 * members that are null.
 */
#include "core/bootstrap.h"

#include <fmt/format.h>

#include <stdexcept>

#include "ads/ads_access.h"
#include "ads/ads_interface.h"
#include "ads/ads_manager.h"
#include "ads/cross_promotion/cross_promotion_access.h"
#include "ads/cross_promotion/cross_promotion_interface.h"
#include "ads/cross_promotion/cross_promotion_manager.h"
#include "ads/xpromo/xpromo_manager.h"
#include "analytics/analytics_access.h"
#include "analytics/attribution/attribution_manager.h"
#include "analytics/consent/gdpr_interface.h"
#include "analytics/gdpr_access.h"
#include "analytics/rating/rating_interface.h"
#include "analytics/rating_access.h"
#include "backend/cache/built_in_cache.h"
#include "backend/player/client_ab_test_system.h"
#include "backend/player/player_handler.h"
#include "backend/server_access.h"
#include "backend/server_interface.h"
#include "core/audio/audio_access.h"
#include "core/audio/audio_interface.h"
#include "core/core_access.h"
#include "core/debugging/debugger.h"
#include "core/device/app_delegate_loudspeaker.h"
#include "core/device/device_settings_manager.h"
#include "core/device/idfa_manager.h"
#include "core/device/local_push_notification.h"
#include "core/events/core_events.h"
#include "core/game_core/game_core_access.h"
#include "core/haptics/haptics_access.h"
#include "core/input/input_controller.h"
#include "core/localisation/localisation_access.h"
#include "core/localisation/text_manager.h"
#include "core/network/network_settings_manager.h"
#include "core/save_data/save_data_interface.h"
#include "core/web/web_resources_manager.h"
#include "economy/market_access.h"
#include "economy/market_interface.h"
#include "economy/market_manager.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "platform/phone/native_messages.h"
#include "platform/phone/permissions.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "settings/game_settings_access.h"
#include "settings/game_settings_interface.h"

namespace VNCore {

using namespace engine;
using Events::CoreEvents;

namespace {

constexpr const char* PERMISSIONS_ASKED = "permissions_asked";

}  // namespace

/// In the order they are created, so that each is destroyed before those it relies on. A module that the start-up
/// has not reached is null.
struct Bootstrap::Modules {
    // Comes first, so it is destroyed last: the modules below can still use the save data while
    // they go.
    std::unique_ptr<SaveData::SaveDataManager> saveData;
    std::unique_ptr<Stats::UseStatsManager> useStats;
    // A handle and not a unique_ptr, because the module is a component on a scene object of its
    // own. The same holds for `ads`.
    Handle<Utils::DeviceSettingsManager> deviceSettings;
    std::unique_ptr<UI::CoreUI> coreUI;
    std::unique_ptr<Network::NetworkSettingsManager> networkSettings;
    std::unique_ptr<IDFA::VNIDFAManager> idfa;
    std::unique_ptr<WebResources::WebResourcesManager> webResources;
    std::unique_ptr<Utils::LocalPushNotification> localPushNotification;
    std::unique_ptr<VNGameCore::LoadGame::VNLoadManager> load;
    std::unique_ptr<VNServer::ClientAB::ClientABTestSystem> clientABTests;
    std::unique_ptr<VNServer::Server::Server> server;
    std::unique_ptr<VNServer::Player::PlayerHandler> player;
    std::unique_ptr<VNGameSettings::GameSettings::GameSettingsManager> gameSettings;
    std::unique_ptr<VNAnalytics::Analytics::AnalyticsHandler> analyticsHandler;
    std::unique_ptr<VNAnalytics::Analytics::AnalyticsManager> analyticsManager;
    std::unique_ptr<VNGDPR::GDPR::GDPRManager> gdpr;
    std::unique_ptr<VNAttribution::Attribution::AttributionManager> attribution;
    std::unique_ptr<VNLocalisation::Localisation::TextManager> text;
    std::unique_ptr<VNXPromo::XPromoAds::XPromoManager> xPromo;
    Handle<VNAds::Ads::AdsManager> ads;
    std::unique_ptr<VNCrossPromotion::CrossPromotion::CrossPromotionManager> crossPromotion;
    std::unique_ptr<VNCrossPromotion::CrossPromotion::CrossPromotionDisplay> crossPromotionDisplay;
    std::unique_ptr<VNMarket::Market::MarketManager> market;
    std::unique_ptr<VNRating::Rating::RatingsManager> ratings;
    std::unique_ptr<VNAudio::AudioManager> audio;

    /// Fills one of the members above.
    template <class T, class... Args>
    static T& Create(std::unique_ptr<T>& member, Args&&... args) {
        // Counts before it constructs, so a module made to fail leaves its member null. With
        // FailModule(2), the save data exists, and the throw comes before the use stats are made.
        CountModule();
        // The member is set before the caller runs Initialise. Not null therefore means
        // constructed, not yet initialised.
        member = std::make_unique<T>(std::forward<Args>(args)...);
        return *member;
    }
};

PARADE_COMPONENT(Bootstrap);

// Both are defined here because the unique_ptr to Modules needs the complete type to delete it,
// and the header only declares it.
Bootstrap::Bootstrap() = default;
Bootstrap::~Bootstrap() = default;

void Bootstrap::Describe(TypeBuilder<Bootstrap>& type) {
    type.Field("coreUIInterface", &Bootstrap::m_coreUIInterface);
    type.Field("inputInterface", &Bootstrap::m_inputInterface);
    type.Field("serverInterface", &Bootstrap::m_serverInterface);
    type.Field("saveDataInterface", &Bootstrap::m_saveDataInterface);
    type.Field("adsInterface", &Bootstrap::m_adsInterface);
    type.Field("audioInterface", &Bootstrap::m_audioInterface);
    type.Field("gdprInterface", &Bootstrap::m_gdprInterface);
    type.Field("gameSettingsInterface", &Bootstrap::m_gameSettingsInterface);
    type.Field("marketInterface", &Bootstrap::m_marketInterface);
    type.Field("ratingInterface", &Bootstrap::m_ratingInterface);
    type.Field("crossPromotionInterface", &Bootstrap::m_crossPromotionInterface);
    type.Field("gameCoreInterface", &Bootstrap::m_gameCoreInterface);
    type.Field("sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

void Bootstrap::OnCreate() {
    // A second Bootstrap leaves before it has modules. OnStart and OnApplicationPause dereference
    // m_modules without a check, so the object has to go at once and not at some later point.
    if (s_instance) {
        Object().DestroyNow();
        return;
    }
    s_instance = this;
    Object().KeepAcrossLoads();
    // Made outside the try block, so the store exists even after a failed start-up, and the pause
    // and quit handlers can test its members.
    m_modules = std::make_unique<Modules>();

    try {
        InitialiseModules();
    } catch (...) {
        // The hub has to be complete before the exception leaves, since other code may go on
        // running and ask it for modules. The rethrow also skips the loop below.
        CompleteHub();
        throw;
    }

    // Switches the objects on in the order of the list, once every module is registered, so their
    // own start-up code can use the hub. Empty entries are skipped.
    for (const Handle<SceneObject>& object : m_sceneExecutionOrder) {
        if (object) object->SetActive(true);
    }
}

// The order carries dependencies. The game core takes the canvas from the core UI, analytics asks
// the server access for the player ID, ads take the server, and audio reads its switches through
// the core access. Move a step only after checking what it reads from m_modules and from Arbor.
void Bootstrap::InitialiseModules() {
    Debugging::Debugger::Init();
    InitialiseCore();
    InitialiseGameCore();
    InitialiseServer();
    InitialiseGameSettings();
    InitialiseAnalytics();
    InitialiseGDPR();
    Modules::Create(m_modules->attribution).Initialise();
    InitialiseLocalisation();
    // Constructed back in InitialiseCore, but initialised only now, after the localisation has
    // been registered.
    m_modules->localPushNotification->Initialise();
    InitialiseAds();
    InitialiseCrossPromotion();
    InitialiseMarket();
    InitialiseRating();
    InitialiseAudio();
    InitialiseHaptics();
    // Waits until here because the market is created long after the analytics handler; both exist
    // by now.
    m_modules->market->SetAnalyticsHandler(m_modules->analyticsHandler.get());
    // Stays last: it tells the ads that the other modules are in place.
    m_modules->ads->CoreInitialisationCompleted();
}

// A module that failed, and those after it, are reached through accesses without modules, which give their defaults.
// The game's objects stay off.
void Bootstrap::CompleteHub() {
    // Goes through all the hub's entries, so it need not know where start-up stopped. An access
    // added to one of the Initialise steps needs its line here too.
    Arbor::InitialiseCoreArbor(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Arbor::InitialiseGameCoreArbor(nullptr);
    Arbor::InitialiseServerArbor(nullptr, nullptr, nullptr);
    Arbor::InitialiseGameSettingsArbor(nullptr);
    Arbor::InitialiseAnalyticsArbor(nullptr, nullptr);
    Arbor::InitialiseGDPRArbor(nullptr);
    Arbor::InitialiseLocalisationArbor(nullptr);
    Arbor::InitialiseAdsArbor(nullptr);
    Arbor::InitialiseCrossPromotionArbor(nullptr, nullptr);
    Arbor::InitialiseMarketArbor(nullptr);
    Arbor::InitialiseRatingArbor(nullptr);
    Arbor::InitialiseAudioArbor(nullptr);
    Arbor::InitialiseHapticsArbor(nullptr);
}

// Raises the count before it compares, so the first module is number 1 and a failing number of 0
// matches none.
void Bootstrap::CountModule() {
    if (++s_modulesCreated == s_failingModule) {
        throw std::runtime_error(fmt::format("module {} of the start-up failed", s_modulesCreated));
    }
}

template <class T>
T& Bootstrap::CreateComponentModule(std::string objectName) const {
    // Counted before the object is created, so a forced failure leaves no empty object in the
    // scene.
    CountModule();
    SceneObject& object = SceneObject::Create(std::move(objectName), GetTransform().Parent());
    object.KeepAcrossLoads();
    return object.AddComponent<T>();
}

void Bootstrap::InitialiseCore() {
    Modules& modules = *m_modules;
    Modules::Create(modules.saveData).Initialise(m_saveDataInterface.Get());
    // Takes the save data by reference, so that module has to be created and initialised first.
    Modules::Create(modules.useStats).Initialise(*modules.saveData);

    CreateComponentModule<Utils::AppDelegateLoudspeaker>(platform::AppBroadcast::RECEIVER).SetReadyForMessages();
    Utils::AppDelegateLoudspeaker::ReceivedMemoryWarning.Subscribe(this, &Resources::ReleaseUnused);
    modules.deviceSettings =
        &CreateComponentModule<Utils::DeviceSettingsManager>(Utils::DeviceSettingsManager::OBJECT_NAME);

    Modules::Create(modules.coreUI).Initialise(m_coreUIInterface.Get());
    // The controller is optional. Without an input interface it is neither created nor counted,
    // and the hub gets null. This shifts the numbers that FailModule takes: the network settings
    // are module 7 with a controller and 6 without.
    Input::VNInputController* inputController = nullptr;
    if (m_inputInterface) {
        inputController = &CreateComponentModule<Input::VNInputController>("VNInputController");
        inputController->Initialise(*m_inputInterface);
    }
    Modules::Create(modules.networkSettings).Initialise(m_coreUIInterface.Get());
    Modules::Create(modules.idfa).Initialise();
    Modules::Create(modules.webResources).Initialise();
    Modules::Create(modules.localPushNotification);

    // Registers the core modules together, after the last is made. If one of them fails, the hub
    // has none of them, though those already created still receive pause and quit.
    Arbor::InitialiseCoreArbor(modules.saveData.get(), modules.useStats.get(), modules.deviceSettings.Get(),
                               modules.localPushNotification.get(), modules.coreUI.get(), modules.networkSettings.get(),
                               modules.webResources.get(), inputController, modules.idfa.get());
}

void Bootstrap::InitialiseGameCore() {
    // The core UI may have no canvas; the load manager then gets null in place of the canvas's
    // object.
    const Canvas* canvas = m_modules->coreUI->GetCanvas();
    Modules::Create(m_modules->load).Initialise(m_gameCoreInterface.Get(), canvas ? &canvas->Object() : nullptr);
    Arbor::InitialiseGameCoreArbor(m_modules->load.get());
}

void Bootstrap::InitialiseServer() {
    auto& clientABTests = Modules::Create(m_modules->clientABTests);
    clientABTests.Initialise(m_serverInterface.Get());
    VNServer::Server::InstallBuiltInCache();
    auto& server = Modules::Create(m_modules->server);
    server.Initialise(m_serverInterface.Get());
    server.TryInitialiseForceABSystem();
    // In the forced A/B test mode no player is created. The hub is given null for it, and the
    // numbers of all later modules are one lower.
    if (!server.IsForceABTestMode()) {
        Modules::Create(m_modules->player).Initialise(server, m_modules->deviceSettings.Get(), clientABTests);
    }
    Arbor::InitialiseServerArbor(&server, &clientABTests, m_modules->player.get());
}

void Bootstrap::InitialiseGameSettings() {
    Modules::Create(m_modules->gameSettings).Initialise(m_gameSettingsInterface.Get());
    Arbor::InitialiseGameSettingsArbor(m_modules->gameSettings.get());
}

void Bootstrap::InitialiseAnalytics() {
    auto& handler = Modules::Create(m_modules->analyticsHandler);
    auto& manager = Modules::Create(m_modules->analyticsManager);
    // Asks the hub and not m_modules->player, which is null in the forced A/B test mode. An empty
    // ID means that there is none and is passed on as nullopt, so the handler does not receive an
    // empty string as an ID.
    const std::string playerId = Arbor::Server()->GetPlayerID();
    handler.Initialize(playerId.empty() ? std::nullopt : std::optional(playerId));
    manager.Initialize(std::nullopt);
    Arbor::InitialiseAnalyticsArbor(&handler, &manager);
}

void Bootstrap::InitialiseGDPR() {
    Modules::Create(m_modules->gdpr).Initialise(m_gdprInterface.Get());
    Arbor::InitialiseGDPRArbor(m_modules->gdpr.get());
}

void Bootstrap::InitialiseLocalisation() {
    Modules::Create(m_modules->text).Initialise();
    Arbor::InitialiseLocalisationArbor(m_modules->text.get());
}

void Bootstrap::InitialiseAds() {
    m_modules->ads = &CreateComponentModule<VNAds::Ads::AdsManager>("AdsManager");
    // Dereferences the server, so InitialiseServer must have run. The ads manager receives only a
    // pointer to this module, which Modules owns.
    auto& xPromo = Modules::Create(m_modules->xPromo, *m_modules->server);
    m_modules->ads->Initialise(m_adsInterface.Get(), m_adsInterface.Get(), &xPromo);
    Arbor::InitialiseAdsArbor(m_modules->ads.Get());
}

void Bootstrap::InitialiseCrossPromotion() {
    auto& manager = Modules::Create(m_modules->crossPromotion);
    manager.Initialise();
    auto& display = Modules::Create(m_modules->crossPromotionDisplay);
    // The display works with the manager. It is declared after it in Modules and so is destroyed
    // before it.
    display.Initialise(m_crossPromotionInterface.Get(), manager);
    Arbor::InitialiseCrossPromotionArbor(&manager, &display);
}

void Bootstrap::InitialiseMarket() {
    auto& market = Modules::Create(m_modules->market);
    // Registered before it is initialised, so code that runs during Initialise already finds the
    // market in the hub.
    Arbor::InitialiseMarketArbor(&market);
    market.Initialise(m_marketInterface.Get());
}

void Bootstrap::InitialiseRating() {
    Modules::Create(m_modules->ratings).Initialise(m_ratingInterface.Get());
    Arbor::InitialiseRatingArbor(m_modules->ratings.get());
}

void Bootstrap::InitialiseAudio() {
    // With a delegate, Initialise reads the saved switches through Arbor::Core(), which
    // InitialiseCore has registered by then. Without an audio interface the pointer is null, and
    // the manager runs without channels.
    Modules::Create(m_modules->audio).Initialise(m_audioInterface.Get());
    Arbor::InitialiseAudioArbor(m_modules->audio.get());
}

void Bootstrap::InitialiseHaptics() {
    // Has no member in Modules. The component lives on its own object, which outlasts scene loads,
    // and is reached through the hub.
    auto& haptics = CreateComponentModule<VNHaptics::Haptics::HapticsManager>("Haptics");
    haptics.Initialise();
    Arbor::InitialiseHapticsArbor(&haptics);
}

// After a failed start-up, only the modules before the failure exist.
void Bootstrap::OnStart() {
    // The hub gives null here if start-up failed before the cross promotion was registered.
    if (auto* promotion = Arbor::CrossPromotion()) promotion->TryShowCrossPromotionBootInterstitial();
    AskForStoragePermissionOnce();
}

// Asks at most once per installation's preferences. The early returns leave the mark unset, so a
// start without device settings, or one where the settings already report the permission, does not
// use up the one request.
void Bootstrap::AskForStoragePermissionOnce() const {
    auto& preferences = platform::Service<platform::Preferences>();
    if (preferences.GetInt(PERMISSIONS_ASKED) != 0 || !m_modules->deviceSettings) return;
    if (m_modules->deviceSettings->Settings().HasStoragePermission()) return;

    // Set before the request, so the player is not asked again whatever the answer, or if the game
    // ends while the question is open.
    preferences.SetInt(PERMISSIONS_ASKED, 1);
    auto& permissions = platform::Service<platform::Permissions>();
    if (!permissions.IsGranted(platform::Permissions::WRITE_EXTERNAL_STORAGE)) {
        permissions.Request(platform::Permissions::WRITE_EXTERNAL_STORAGE);
    }
}

// Runs for both pause and resume, with `paused` telling which. The order matters: high-priority
// listeners come before most of the modules, and low-priority listeners after all of them.
void Bootstrap::OnApplicationPause(bool paused) {
    const Modules& modules = *m_modules;
    if (modules.analyticsManager) modules.analyticsManager->AppSuspendHasBegun(paused);
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(paused);
    if (modules.useStats) modules.useStats->DoOnApplicationPause(paused);
    if (modules.attribution) modules.attribution->DoOnApplicationPause(paused);
    if (modules.analyticsHandler) modules.analyticsHandler->DoOnApplicationPause(paused);
    if (modules.analyticsManager) modules.analyticsManager->DoOnApplicationPause(paused);

    // Saves only on the way into a pause, since the system may end a paused app without a quit. It
    // follows the use stats, attribution and analytics, so whatever they put into the save data on
    // pausing is written too.
    if (modules.saveData && paused) modules.saveData->Save();

    if (modules.ads) modules.ads->DoOnApplicationPause(paused);
    if (modules.gameSettings) modules.gameSettings->DoOnApplicationPause(paused);
    if (modules.gdpr) modules.gdpr->DoOnApplicationPause(paused);
    if (modules.server) modules.server->DoOnApplicationPause(paused);
    if (modules.localPushNotification) modules.localPushNotification->DoOnApplicationPause(paused);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(paused);
}

void Bootstrap::OnApplicationQuit() {
    const Modules& modules = *m_modules;
    // Quitting has no resume, so the flag is simply true.
    if (modules.analyticsManager) modules.analyticsManager->AppSuspendHasBegun(true);
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    // Follows the high-priority listeners, so their last changes are saved. Unlike on pause, it
    // comes before analytics are told, so the save does not depend on their shutdown.
    if (modules.saveData) modules.saveData->Save();

    if (modules.analyticsHandler) modules.analyticsHandler->DoOnApplicationQuit();
    if (modules.analyticsManager) modules.analyticsManager->DoOnApplicationQuit();
    if (modules.server) modules.server->DoOnApplicationQuit();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

}  // namespace VNCore
