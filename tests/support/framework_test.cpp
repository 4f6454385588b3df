/*
 * Boots the framework prefab on top of the started application, in this process or in a launched
 * child.
 */
#include "support/framework_test.h"

#include "core/game_core/load_game_settings.h"
#include "engine/assets/data.h"
#include "engine/assets/resources.h"
#include "engine/scene/prefab.h"

namespace test {

using namespace engine;

namespace {

// They would take the place of other ads by chance.
void ServeNoPromotionalAds() {
    Resources::Add("Configs/XPromoCatalogue.json", R"({"creatives": [], "campaigns": {}})");
}

}  // namespace

void FrameworkTest::SetUp() {
    EngineTest::SetUp();
    ServeNoPromotionalAds();
    // Booting needs the application that EngineTest::SetUp starts, so turning off either flag
    // prevents it.
    if (m_setup.startAtOnce && m_bootAtOnce) Boot();
}

void FrameworkTest::Boot(const std::string& changes) {
    // Changes are spliced in as further members, so they carry no outer braces.
    const std::string json = R"({"name": "Framework", "template": "Prefabs/Framework/Framework")" +
                             (changes.empty() ? "" : ", " + changes) + "}";
    Prefab::FromData(Data::Parse(json, "the test's framework"))->Instantiate();
}

void FrameworkTest::FinishLoading() {
    ASSERT_TRUE(StepUntil([] { return !FindComponent<VNGameCore::LoadGame::VNLoadGameSettings>(); }));
}

void FrameworkTest::LaunchFramework(const std::function<void()>& body) {
    Launch([&] {
        // The child does not pass through SetUp after its Start, so the catalogue is added here.
        ServeNoPromotionalAds();
        Boot();
        body();
    });
}

}  // namespace test
