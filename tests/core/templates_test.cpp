/*
 * Loads every listed prefab and scene and runs its check, so that a broken one fails here under
 * its own path.
 */
#include "engine/assets/resources.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "support/framework_test.h"

namespace {

using namespace engine;

// The framework runs so that text keys are checked too.
using Templates = test::FrameworkTest;

TEST_F(Templates, EveryTemplateAndSceneIsSound) {
    const auto templates = Resources::List("Prefabs");
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(templates.empty());
    for (const std::string& path : templates) EXPECT_NO_THROW(Resources::Require<Prefab>(path)->Check()) << path;

    const auto scenes = Resources::List("Scenes");
    ASSERT_FALSE(scenes.empty());
    for (const std::string& path : scenes) EXPECT_NO_THROW(Scenes::Check(path.substr(path.find('/') + 1))) << path;
}

}  // namespace
