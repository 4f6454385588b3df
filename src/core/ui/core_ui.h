#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

namespace VNCore::UI {

/// The template of a screen or a pop-up, or none when there is no such file. One that cannot be read or built, as with
/// no file handle left, is logged and gives none too; the player is told once a run that part of the game could not be
/// loaded, and the game goes on without it.
engine::Asset<engine::Prefab> LoadTemplate(std::string_view path);

/// The core canvas, on which every pop-up opens, and the information pop-up.
class CoreUI final : public engine::Tracked {
public:
    class IDelegate {
    public:
        using Template = engine::Asset<engine::Prefab>;

        virtual ~IDelegate() = default;
        virtual Template GetInfoPopUp() const = 0;
        virtual Template GetForceConnectionPopUp() const = 0;
        virtual engine::Canvas* GetCanvas() const = 0;
        virtual Template GetIDFAPopUp() const = 0;
        virtual Template GetVornelIDFAPopUp() const = 0;
    };

    /// Also has the information pop-up tell the player of a link that nothing could open, with its address.
    void Initialise(IDelegate* del);

    void ShowInfoPopUp(engine::Action closedCallback, const std::string& overrideBodyText) const;
    engine::Canvas* GetCanvas() const { return m_delegate ? m_delegate->GetCanvas() : nullptr; }

private:
    IDelegate* m_delegate = nullptr;
};

}  // namespace VNCore::UI

namespace VNCore::Interface {

/// The scene component that names the core canvas and the framework's pop-up templates.
class CoreUIInterface final : public engine::Component, public UI::CoreUI::IDelegate {
public:
    static void Describe(engine::TypeBuilder<CoreUIInterface>& type);

    Template GetInfoPopUp() const override { return m_prefabInfoPopUp; }
    Template GetForceConnectionPopUp() const override { return m_prefabForceConnectionPopUp; }
    engine::Canvas* GetCanvas() const override { return m_canvas.Get(); }
    Template GetIDFAPopUp() const override { return m_prefabIDFA; }
    Template GetVornelIDFAPopUp() const override { return m_prefabVornelIDFA; }

private:
    Template m_prefabInfoPopUp;
    Template m_prefabForceConnectionPopUp;
    Template m_prefabIDFA;
    Template m_prefabVornelIDFA;
    engine::Handle<engine::Canvas> m_canvas;
};

}  // namespace VNCore::Interface
