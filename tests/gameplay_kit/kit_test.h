#pragma once

#include <gmock/gmock.h>

#include "core/vornel.h"
#include "drive/drive.h"
#include "engine/scene/describe.h"
#include "engine/ui/canvas.h"
#include "settings/sections.h"
#include "support/framework_test.h"
#include "support/scene_building.h"

namespace test {

/// The framework on its default settings, which a test may edit: no backend answers, so nothing replaces them.
class KitTest : public FrameworkTest {
protected:
    using Document = VNGameSettings::Sections::Document;

    KitTest() { m_setup.localBackend = false; }

    static Document& Settings() { return const_cast<Document&>(*VNGameSettings::Sections::Current()); }

    static engine::SceneObject& SpawnOnCanvas(std::string_view json) {
        return Spawn(json, &VNCore::Arbor::Core()->GetCanvas()->GetTransform());
    }
};

/// For tests that start the application more than once, each time with LaunchFramework.
template <class Fixture>
class Restarting : public Fixture {
protected:
    Restarting() { this->m_setup.startAtOnce = false; }
};

}  // namespace test
