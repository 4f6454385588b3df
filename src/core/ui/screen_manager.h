#pragma once

#include <string_view>
#include <vector>

#include "core/ui/screen.h"
#include "core/utils/mono_singleton.h"

namespace engine {
class Canvas;
}

namespace VNUserInterface {

/// The stack of full screens under one canvas; only the top one is switched on. Every operation that brings a screen
/// returns it, or null with the stack unchanged when there is no such template.
class ScreenManager final : public VNCore::Utils::MonoSingleton<ScreenManager> {
public:
    using Model = engine::Asset<engine::Prefab>;

    void SetRootCanvas(engine::Canvas* canvas);
    engine::Canvas* GetCanvas() const { return m_canvas.Get(); }
    /// The size that layouts are designed for, and the size that the canvas has in those units.
    engine::Vec2 GetCanvasRefResolution() const;
    engine::Vec2 GetCanvasResolution() const;

    /// Bottom first.
    const std::vector<engine::Handle<Screen>>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }
    Screen* GetCurrentScreen() const { return m_screenStack.empty() ? nullptr : m_screenStack.back().Get(); }

    /// The template at that path, if its root is a screen.
    static Model GetScreenModel(std::string_view path);

    /// `pushBehind` draws the new screen where the previous one was, instead of over everything on the canvas.
    Screen* PushScreen(const Model& model, bool pushBehind = false);
    Screen* ReplaceScreen(const Model& model, bool pushBehind = false);
    /// Keeps the lowest `stackLevel` screens.
    Screen* ReplaceScreenAtStackLevel(const Model& model, int stackLevel);
    Screen* ReplaceAllScreens(const Model& model) { return ReplaceScreenAtStackLevel(model, 0); }
    /// Switches the revealed screen back on.
    void PopScreen();

    Screen* PushScreen(std::string_view path, bool pushBehind = false) {
        return PushScreen(GetScreenModel(path), pushBehind);
    }
    Screen* ReplaceScreen(std::string_view path, bool pushBehind = false) {
        return ReplaceScreen(GetScreenModel(path), pushBehind);
    }
    Screen* ReplaceScreenAtStackLevel(std::string_view path, int stackLevel) {
        return ReplaceScreenAtStackLevel(GetScreenModel(path), stackLevel);
    }
    Screen* ReplaceAllScreens(std::string_view path) { return ReplaceAllScreens(GetScreenModel(path)); }

private:
    Screen* Show(const Model& model, int screensToKeep, bool pushBehind);
    void DestroyScreensAbove(int screensToKeep);

    engine::Handle<engine::Canvas> m_canvas;
    std::vector<engine::Handle<Screen>> m_screenStack;
};

}  // namespace VNUserInterface
