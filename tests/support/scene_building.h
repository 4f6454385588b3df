/*
 * Builds scene objects from JSON written in a test, by way of a prefab, and compares positions
 * with a tolerance that a failure message explains.
 */
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/assets/data.h"
#include "engine/scene/prefab.h"

namespace test {

inline engine::Asset<engine::Prefab> PrefabOf(std::string_view json) {
    return engine::Prefab::FromData(engine::Data::Parse(json, "test"));
}

/// Makes an object from a template that is written in place.
inline engine::SceneObject& Spawn(std::string_view json, engine::Transform* parent = nullptr) {
    return PrefabOf(json)->Instantiate(parent);
}

inline testing::AssertionResult IsNear(const engine::Vec3& actual, const engine::Vec3& expected,
                                       float tolerance = 0.001f) {
    // The tolerance bounds the straight distance between the points, not each axis: 0.0008 off on
    // two axes is about 0.0011 and fails.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace test
