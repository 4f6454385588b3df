#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class ServerInterface;

namespace VNAds::Interface {
class AdsInterface;
}

namespace VNAudio::Interface {
class AudioInterface;
}

namespace VNCore::Interface {
class CoreInputInterface;
class CoreUIInterface;
class SaveDataInterface;
}  // namespace VNCore::Interface

namespace VNCrossPromotion::Interface {
class CrossPromotionInterface;
}

namespace VNGameCore::Interface {
class GameCoreInterface;
}

namespace VNGameSettings::Interface {
class GameSettingsInterface;
}

namespace VNGDPR::Interface {
class GDPRInterface;
}

namespace VNMarket::Interface {
class MarketInterface;
}

namespace VNRating::Interface {
class RatingInterface;
}

namespace VNCore {

/// Creates every module in a fixed order, registers it in the hub, and only then switches on the game's objects. Later
/// it passes pause and quit on to the modules, again in a fixed order. A second one removes itself.
class Bootstrap final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Bootstrap>& type);

    Bootstrap();
    ~Bootstrap() override;

    /// Start-up throws when it comes to the module with this number, counted from 1 in the order of creation; 0 is
    /// none. So tests can fail each module in turn, and see that the rest of the game survives it.
    static void FailModule(int number) { s_failingModule = number; }
    /// How many modules start-up has created.
    static int ModulesCreated() { return s_modulesCreated; }

private:
    struct Modules;

    static void CountModule();

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void InitialiseModules();
    /// Registers what start-up has not reached, without its module.
    static void CompleteHub();
    void InitialiseCore();
    void InitialiseGameCore();
    void InitialiseServer();
    void InitialiseGameSettings();
    void InitialiseAnalytics();
    void InitialiseGDPR();
    void InitialiseLocalisation();
    void InitialiseAds();
    void InitialiseCrossPromotion();
    void InitialiseMarket();
    void InitialiseRating();
    void InitialiseAudio();
    void InitialiseHaptics();

    void AskForStoragePermissionOnce() const;

    /// A module that is a component, on an object of its own beside this one, which outlives the scene.
    template <class T>
    T& CreateComponentModule(std::string objectName) const;

    static inline engine::Handle<Bootstrap> s_instance;
    static inline int s_failingModule = 0;
    static inline int s_modulesCreated = 0;

    engine::Handle<Interface::CoreUIInterface> m_coreUIInterface;
    engine::Handle<Interface::CoreInputInterface> m_inputInterface;
    engine::Handle<ServerInterface> m_serverInterface;
    engine::Handle<Interface::SaveDataInterface> m_saveDataInterface;
    engine::Handle<VNAds::Interface::AdsInterface> m_adsInterface;
    engine::Handle<VNAudio::Interface::AudioInterface> m_audioInterface;
    engine::Handle<VNGDPR::Interface::GDPRInterface> m_gdprInterface;
    engine::Handle<VNGameSettings::Interface::GameSettingsInterface> m_gameSettingsInterface;
    engine::Handle<VNMarket::Interface::MarketInterface> m_marketInterface;
    engine::Handle<VNCrossPromotion::Interface::CrossPromotionInterface> m_crossPromotionInterface;
    engine::Handle<VNRating::Interface::RatingInterface> m_ratingInterface;
    engine::Handle<VNGameCore::Interface::GameCoreInterface> m_gameCoreInterface;
    /// The game's objects, which the scene leaves switched off.
    std::vector<engine::Handle<engine::SceneObject>> m_sceneExecutionOrder;

    /// Null in a second Bootstrap.
    std::unique_ptr<Modules> m_modules;
};

}  // namespace VNCore
