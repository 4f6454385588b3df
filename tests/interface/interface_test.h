#pragma once

#include <string>

#include "engine/assets/data.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

namespace test {

class InterfaceTest : public EngineTest {
protected:
    /// Puts a JSON list of objects on a scaled screen canvas with a black ground, and runs a frame.
    void Show(const std::string& children) {
        const std::string canvas = R"({"rect": {}, "components": {"Canvas": {}, "CanvasScaler": {},
            "Image": {"colour": "black", "raycastTarget": false}}, "children": )";
        m_canvas = &Make(canvas + children + "}");
        StepFrames();
    }

    static engine::SceneObject& Make(const std::string& json) {
        return engine::Prefab::FromData(engine::Data::Parse(json, "test"))->Instantiate();
    }

    template <class T = engine::RectTransform>
    T& Get(std::string_view name) {
        return *m_canvas->GetTransform().Search(name)->Object().GetComponent<T>();
    }

    engine::Handle<engine::SceneObject> m_canvas;
};

}  // namespace test
