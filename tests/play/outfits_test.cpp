/*
 * Wins, wears and switches the officer's outfits and checks the scene, the wardrobe button and the
 * resources against each other. Worn reads what the officer in the scene has on, while
 * ButtonOffers reads the outfit that a press on the button would switch to. One test plays cases
 * and restarts the game; the other skips play and unlocks the outfits straight through
 * CosmeticManager.
 */
#include <gmock/gmock.h>

#include "core/vornel.h"
#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/cosmetics/cosmetic_item.h"
#include "game/cosmetics/project_cosmetic_data.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "play/play_test.h"

using namespace engine;
using testing::ElementsAre;
using VNGameplay::CosmeticManager;

namespace {

constexpr std::string_view CHANGE = "CosmeticButton.OnCosmticButtonPressed";

class Outfits : public test::PlayTest {
protected:
    /// By the officer at the desk.
    static std::vector<std::string> Worn() {
        std::vector<std::string> names;
        for (const CosmeticItem* item : SceneObject::Find("OfficerSeat")->GetComponentsInChildren<CosmeticItem>()) {
            names.push_back(item->Object().Name());
        }
        return names;
    }

    // Compares the sprite with the loaded texture itself, and also wants the outfit's localised
    // name on the screen.
    static bool ButtonOffers(const std::string& outfit) {
        const Image* icon =
            SceneObject::Find("Wardrobe")->GetTransform().Search("Outfit")->Object().GetComponent<Image>();
        return icon->GetSprite() == Resources::Require<Texture>("Art/Outfits/Female/" + outfit) &&
               See().Shows(Vornel::GetLocalisedText("Outfit." + outfit));
    }
};

TEST_F(Outfits, ThirdCaseWinsOneThatIsWornSwitchedAndKept) {
    Session([&] {
        PlayFirstCase();
        EXPECT_THAT(Worn(), ElementsAre("Uniform"));
        OpenCase();
        SolveCase();
        TakeReward();
        ReturnToStart();
        EXPECT_FALSE(See().FindControl(CHANGE));

        OpenCase();
        SolveCase();
        TakeReward();
        // Has to come before ReturnToStart, which would press No Thanks on this same pop-up and
        // lose the outfit.
        Press("PopUpProgressReward.OnRewardVideoClicked");
        WatchVideo();
        ReturnToStart();
        EXPECT_THAT(Worn(), ElementsAre("Detective"));
        WaitForControl(CHANGE);
        EXPECT_TRUE(See().Shows("2/11"));
        EXPECT_TRUE(ButtonOffers("Uniform"));

        Press(CHANGE);
        EXPECT_THAT(Worn(), ElementsAre("Uniform"));
        EXPECT_TRUE(ButtonOffers("Detective"));
        // A second press puts Detective back on. That is the state the next session must find, and
        // it differs from the Uniform the game began with.
        Press(CHANGE);
    });
    Session([&] {
        WaitForControl(CHANGE);
        EXPECT_THAT(Worn(), ElementsAre("Detective"));
        EXPECT_TRUE(ButtonOffers("Uniform"));
    });
}

TEST_F(Outfits, EveryOneCanBeWonAndHasItsSkinNameAndPicture) {
    Boot();
    ChooseOfficer();
    Step(0.1);
    CosmeticManager& cosmetics = CosmeticManager::Instance();
    for (const std::string& path : Resources::List("Cosmetics")) {
        SCOPED_TRACE(path);
        // Takes the part after the first slash: "Cosmetics/Detective" gives "Detective".
        const std::string name = path.substr(path.find('/') + 1);
        const auto cosmetic = Resources::Require<ProjectCosmeticData>(path);
        EXPECT_EQ(cosmetic->displayImage, Resources::Require<Texture>("Art/Outfits/Female/" + name));
        // Names are looked up under keys such as Outfit.Uniform, so a text that still contains
        // "Outfit" would be a key and not a name.
        EXPECT_THAT(Vornel::GetLocalisedText(cosmetic->localKey), testing::Not(testing::HasSubstr("Outfit")));
        // VIP has its picture and name checked but is not unlocked here, and the order must count
        // as complete without it.
        if (name == "VIP") continue;

        cosmetics.UnlockItemWithClientID(cosmetic->clientID, false);
        cosmetics.EquipCosmetic(cosmetic->clientID);
        // Exactly one item may be worn, so equipping an outfit must also take off the one before.
        EXPECT_THAT(Worn(), ElementsAre(name));
    }
    EXPECT_TRUE(cosmetics.HasUnlockedAllItemsInCosmeticOrder());
}

}  // namespace
