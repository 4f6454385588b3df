/*
 * Keeps a stack of full screens, of which the top one is shown. Pushing and both ways of replacing
 * go through Show and differ in how many old screens they keep. Show builds the new screen before
 * it touches the old ones, so a template that fails leaves the stack as it was.
 */
#include "core/ui/screen_manager.h"

#include <algorithm>

#include "core/ui/core_ui.h"
#include "engine/scene/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "platform/log.h"

namespace VNUserInterface {

using namespace engine;

PARADE_COMPONENT(ScreenManager);

void ScreenManager::SetRootCanvas(Canvas* canvas) {
    m_canvas = canvas;
}

Vec2 ScreenManager::GetCanvasRefResolution() const {
    // SetRootCanvas must have been called before either size is asked for, as m_canvas is not
    // checked here.
    const auto* scaler = m_canvas->Object().GetComponentInParent<CanvasScaler>();
    return scaler ? scaler->ReferenceSize() : GetCanvasResolution();
}

Vec2 ScreenManager::GetCanvasResolution() const {
    return m_canvas->GetRect().Size();
}

ScreenManager::Model ScreenManager::GetScreenModel(std::string_view path) {
    Model model = VNCore::UI::LoadTemplate(path);
    const auto isScreen = [](const TypeInfo* type) { return type->IsA("Screen"); };
    if (model && std::ranges::any_of(model->RootTypes(), isScreen)) return model;
    // One that is there but could not be read has been told of already.
    if (!model && Resources::Exists(path)) return nullptr;
    platform::Log::Error("There is no template {} with a Screen on its root", path);
    return nullptr;
}

Screen* ScreenManager::PushScreen(const Model& model, bool pushBehind) {
    return Show(model, GetScreenStackCount(), pushBehind);
}

Screen* ScreenManager::ReplaceScreen(const Model& model, bool pushBehind) {
    // With 3 screens, 2 are kept and the new one becomes the third. On an empty stack the -1 is
    // raised to 0, so this acts as a push.
    return Show(model, GetScreenStackCount() - 1, pushBehind);
}

Screen* ScreenManager::ReplaceScreenAtStackLevel(const Model& model, int stackLevel) {
    return Show(model, stackLevel, false);
}

void ScreenManager::PopScreen() {
    DestroyScreensAbove(GetScreenStackCount() - 1);
    if (Screen* revealed = GetCurrentScreen()) revealed->Object().SetActive(true);
}

Screen* ScreenManager::Show(const Model& model, int screensToKeep, bool pushBehind) {
    if (!model) return nullptr;
    SceneObject& copy = model->Instantiate(m_canvas ? &m_canvas->GetTransform() : nullptr);
    auto* screen = copy.GetComponent<Screen>();
    if (!screen) {
        copy.DestroyNow();
        return nullptr;
    }

    if (const Screen* previous = GetCurrentScreen()) {
        if (pushBehind) copy.GetTransform().SetSiblingIndex(previous->GetTransform().SiblingIndex());
        // The covered screen stays on the stack, inactive, until PopScreen reveals it. If it is
        // being replaced, it is destroyed just below.
        previous->Object().SetActive(false);
    }
    DestroyScreensAbove(screensToKeep);
    m_screenStack.emplace_back(screen);
    return screen;
}

void ScreenManager::DestroyScreensAbove(int screensToKeep) {
    while (GetScreenStackCount() > std::max(screensToKeep, 0)) {
        const Screen* top = GetCurrentScreen();
        // The entry goes before the null check, so one whose screen no longer exists is dropped
        // instead of holding up the loop.
        m_screenStack.pop_back();
        if (!top) continue;
        top->Object().SetActive(false);
        top->Object().Destroy();
    }
}

}  // namespace VNUserInterface
