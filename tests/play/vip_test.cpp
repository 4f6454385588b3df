/*
 * Checks how a subscription brings the dogs and the outfit, and how the dogs then behave. The
 * market is driven directly: a purchase or an inventory change is made first and the fetched event
 * sent after it, since the event is what makes the game look again. The movement tests find a dog
 * by the name of its place and compare its position, facing and animation as frames pass.
 */
#include <gmock/gmock.h>

#include "core/ui/ui_animator.h"
#include "core/vornel.h"
#include "economy/market_access.h"
#include "economy/market_events.h"
#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"
#include "game/cosmetics/cosmetic_item.h"
#include "game/gameplay_events.h"
#include "game/vip/vip_dog.h"
#include "game/vip/vip_scene.h"
#include "gameplay_kit/cosmetics/cosmetic_manager.h"
#include "play/play_test.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class VIP : public test::PlayTest {
protected:
    void BootSubscribed() {
        Boot();
        WaitForControl("ChooseGenderScreen.ChooseFemale");
        const auto market = VNCore::Arbor::Market();
        market->BuyProduct(market->GetProductWithCode("subscription"), {});
        VNMarket::Events::MarketEvents::SendProductsFetchedEvent();
    }

    static Transform& Dog(std::string_view place) {
        return SceneObject::Find(place)->GetComponentInChildren<VIPDog>()->GetTransform();
    }

    static std::string Doing(const Transform& dog) {
        return dog.Object().GetComponent<VNCore::UI::UIAnimator>()->GetCurrentAnim();
    }

    /// Drags the row so far that the camera moves by about that many suspects, and lets go at rest.
    void Scroll(float suspects) {
        const std::vector<drive::Look::Suspect> row = See().suspects;
        // A positive scroll drags to the left, so it starts far to the right: with suspects 200
        // apart, 1.2 goes from 520 to 280, and -0.8 from 20 to 180.
        const float from = suspects > 0 ? 520 : 20;
        Driver().Down(from, 250);
        Driver().Move(from - suspects * std::abs(row.at(1).x - row.at(0).x), 250);
        // Holding still before letting go keeps the drag from ending as a fling.
        Step(0.1);
        Driver().Up();
    }
};

TEST_F(VIP, OfferPreviewsTheOutfitAndItsClosingBringsTheDog) {
    Session([&] { PlayFirstCase(); });
    Session([&] { WaitForScreen("StartScreen"); });
    Session([&] {
        WaitForControl("SpecialOfferPopup.OnCTAPressed");
        EXPECT_FALSE(FindComponent<VIPScene>()) << "the first offer is for no ads";
        Press("SpecialOfferPopup.OnCTAPressed");
        Press("SpecialOfferPopup.OnCTAPressed");
        Step(1);
        // The offer taken first is not the subscription, so it must not bring a dog.
        EXPECT_FALSE(FindComponent<VIPDog>());

        Clock().JumpEpoch(200'000);
        ASSERT_TRUE(Vornel::TryToShowSpecialOfferAtLocation("home"));
        Step(1);
        const auto* model = FindComponent<VIPSceneUnlock>();
        ASSERT_TRUE(model);
        EXPECT_EQ(model->Object().Name(), "Female");
        const auto worn = model->Object().GetComponentsInChildren<CosmeticItem>();
        ASSERT_EQ(worn.size(), 1u);
        EXPECT_THAT(worn[0]->clientIds, testing::ElementsAre("vip"));

        Press("SpecialOfferPopup.OnCTAPressed");
        Step(1);
        EXPECT_TRUE(FindComponent<VIPScene>()) << "the offer says that it is done, until the player closes it";
        Press("SpecialOfferPopup.OnCTAPressed");
        Step(1);
        EXPECT_FALSE(FindComponent<VIPScene>());
        EXPECT_EQ(FindComponents<VIPDog>().size(), 3u);
    });
    Session([&] {
        WaitForControl("StartScreen.StartGame");
        EXPECT_EQ(FindComponents<VIPDog>().size(), 3u);
    });
}

TEST_F(VIP, InventoryThatComesAfterTheProductsBringsTheDogAndTheOutfit) {
    Boot();
    WaitForControl("ChooseGenderScreen.ChooseFemale");
    const auto& items = VNCore::Arbor::Market()->Deprecated();
    items.DoInventoryTransaction(items.GetInventoryItemWithCode("subscription"), 1);
    // The change alone does nothing yet, which shows that the event below is what brings the dog.
    ASSERT_FALSE(FindComponent<VIPDog>());

    VNMarket::Events::MarketEvents::SendInventoryFetchedEvent();
    // The handle turns false when its dog is destroyed, so it tells a dog that stayed from one put
    // in its place, which a count of three could not.
    const Handle<VIPDog> dog = FindComponent<VIPDog>();
    EXPECT_EQ(FindComponents<VIPDog>().size(), 3u);
    EXPECT_TRUE(FindComponent<VNGameplay::CosmeticManager>()->HasUnlockedCosmetic("vip"));

    VNMarket::Events::MarketEvents::SendInventoryItemsFetchedEvent();
    EXPECT_TRUE(dog) << "an answer that changes nothing leaves the dog where it is";
}

TEST_F(VIP, OneDogSitsWhileAnotherPatrolsNoseFirst) {
    BootSubscribed();
    const Transform& sitter = Dog("OfficeDog");
    const Transform& patroller = Dog("JailDog");
    const Vec3 seat = sitter.Position();
    // The patroller starts at one end, so the far end comes first as the one to reach.
    const std::array ends{SceneObject::Find("FarEnd")->GetTransform().Position(), patroller.Position()};

    std::size_t arrivals = 0;
    for (int frame = 0; frame < 15 * 60; ++frame) {
        const Vec3 before = patroller.Position();
        StepFrames();
        // Neither of them minds the camera.
        GameplayEvents::SendSuspectCameraMoved();
        // A step against the way it faces would make this negative; standing still gives 0 and
        // passes.
        ASSERT_GE(glm::dot(patroller.Position() - before, patroller.Forward()), 0);
        // The index moves on to the other end at each arrival, so waiting at one end for many
        // frames counts once. Four arrivals are two full rounds.
        if (glm::distance(patroller.Position(), ends[arrivals % 2]) < 0.01f) ++arrivals;
        ASSERT_THAT(Doing(sitter), HasSubstr("idle"));
    }
    EXPECT_EQ(arrivals, 4u);
    EXPECT_EQ(sitter.Position(), seat);
}

TEST_F(VIP, DogFollowsTheCameraAlongTheRowAndStartsEachCaseAtItsHead) {
    BootSubscribed();
    PlayFirstCase();
    OpenCase();
    const Transform& dog = Dog("RowDog");
    const Vec3 home = dog.Position();
    HearStatements();
    Step(4);
    const auto cameraZ = [] { return Camera::Main()->GetTransform().Position().z; };
    // The dog should keep this distance from the camera: with home at 2 and the camera at -3 the
    // lead is 5, so a camera at 1 wants the dog at 6.
    const float lead = home.z - cameraZ();
    const auto expectSeated = [&] {
        EXPECT_THAT(Doing(dog), HasSubstr("idle"));
        EXPECT_GT(dog.Forward().z, 0.99f);
        EXPECT_NEAR(dog.Position().y, home.y, 0.01f);
    };

    Scroll(0.15f);
    Step(3);
    // The camera did move by more than half a unit, so the dog stays by choice and not for want of
    // a scroll.
    EXPECT_GT(cameraZ() + lead, home.z + 0.5f);
    EXPECT_EQ(dog.Position(), home) << "too short a way to get up for";

    for (const float suspects : {1.2f, -0.8f}) {
        Scroll(suspects);
        Step(4);
        EXPECT_NEAR(dog.Position().z, cameraZ() + lead, 0.1f);
        expectSeated();
    }

    // A nudge of the camera stops the dog just short of where it was going.
    Scroll(0.8f);
    // The dog must still be on its way, with less than one unit to go, when the nudge comes.
    ASSERT_TRUE(StepUntil([&] { return cameraZ() + lead - dog.Position().z < 1; }));
    GameplayEvents::SendSuspectCameraMoved();
    Step(1);
    expectSeated();

    Scroll(-0.6f);
    // Too short for the walk to be over, so the new case has to bring back a dog that may still be
    // moving.
    Step(0.9);
    GameplayEvents::SendGameStartedEvent();
    Step(2);
    EXPECT_EQ(dog.Position(), home);
    expectSeated();
}

}  // namespace
