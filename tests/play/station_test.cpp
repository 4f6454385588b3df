/*
 * Looks through the cameras of the station for any spot that the set leaves uncovered. SetUp
 * paints the main camera's background in a colour of its own, and ExpectOnlyTheSet renders into
 * small textures and counts the pixels that still have it. One test brings each virtual camera to
 * the front in turn, the other samples the camera moves while their timelines play.
 */
#include "engine/animation/timeline.h"
#include "engine/camera/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "game/characters/suspect_row.h"
#include "play/play_test.h"

using namespace engine;

namespace {

constexpr Colour OUTSIDE{1, 0, 1, 1};
constexpr int LONGEST_ROW = 10;

class Station : public test::PlayTest {
protected:
    void SetUp() override {
        Boot();
        WaitForScreen("ChooseGenderScreen");
        Camera::Main()->SetBackground(OUTSIDE);
    }

    /// The tallest and the widest screen between them see all that any other does.
    static void ExpectOnlyTheSet(const std::string& view) {
        Camera& camera = *Camera::Main();
        for (const auto& [width, height] : {std::pair(54, 126), std::pair(72, 96)}) {
            camera.SetTarget(std::make_shared<RenderTexture>(width, height));
            camera.Render();
            const Bitmap picture = camera.Target()->ReadPixels();
            int outside = 0;
            // The index runs row by row: at width 54, 130 is column 22 of row 2.
            for (int at = 0; at < width * height; ++at) outside += picture.At(at % width, at / width) == OUTSIDE;
            EXPECT_EQ(outside, 0) << view << " at " << width << "x" << height;
        }
    }

    void ExpectOnlyTheSetFrom(VirtualCamera& rig) {
        const int priority = rig.Priority();
        // The rig must win over the others, and a frame must pass before the main camera stands
        // where it does.
        rig.SetPriority(1000);
        StepFrames();
        ExpectOnlyTheSet(rig.Object().Name());
        rig.SetPriority(priority);
    }
};

TEST_F(Station, NoCameraSeesPastTheSet) {
    for (VirtualCamera* rig : FindComponents<VirtualCamera>()) ExpectOnlyTheSetFrom(*rig);

    for (const char* name : {"PickCamera", "CloseUpCamera"}) {
        SceneObject& rig = *SceneObject::Find(name);
        Transform& transform = rig.GetTransform();
        // Ten suspects have nine gaps between them, so this is where the camera stands for the
        // last one.
        transform.SetPosition(transform.Position() + FORWARD * (SuspectRow::SEPARATION * (LONGEST_ROW - 1)));
        for (VirtualCamera* moved : rig.GetComponentsInChildren<VirtualCamera>()) ExpectOnlyTheSetFrom(*moved);
    }
}

TEST_F(Station, NoCameraMoveSeesPastTheSet) {
    SceneObject::Find("GenderCamera")->SetActive(false);
    for (const char* name : {"ToWitness", "ToPick", "ToCloseUp", "ToParole", "FromParole"}) {
        Timeline& timeline = *SceneObject::Find(name)->GetComponent<Timeline>();
        timeline.Play();
        while (timeline.GetTime() < timeline.Duration()) {
            Step(0.1);
            ExpectOnlyTheSet(name + (" after " + std::to_string(timeline.GetTime())));
        }
    }
}

}  // namespace
