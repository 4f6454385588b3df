#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/utils/base_behaviour.h"
#include "engine/scene/scene_object.h"

namespace VNAnalytics::Analytics {
struct PlayerPopupSchema;
}

namespace VNCore::UI {

class UIAnimator;

/// Base of every pop-up: it opens on top of the core canvas, is counted while it exists, and closes through its "Outro"
/// if it has one. A subclass's Describe starts with `type.Base<PopUpBase>()`.
class PopUpBase : public Utils::BaseBehaviour {
public:
    static constexpr const char* ANIM_INTRO = "Intro";
    static constexpr const char* ANIM_OUTRO = "Outro";

    static void Describe(engine::TypeBuilder<PopUpBase>& type);

    /// Opens a copy of a template. Null, with nothing left behind, if the template, its T or the canvas is missing.
    template <class T>
    static T* ShowPopup(const engine::Asset<engine::Prefab>& prefab, engine::Action closedCallback = {}) {
        return InitialisePopup<T>(MakeCopy(prefab), std::move(closedCallback));
    }
    template <class T>
    static T* ShowPopup(std::string_view resourcePath, engine::Action closedCallback = {}) {
        return ShowPopup<T>(LoadTemplate(resourcePath), std::move(closedCallback));
    }
    template <class T>
    static T* InitialisePopup(engine::SceneObject* copy, engine::Action closedCallback) {
        T* popUp = copy ? copy->GetComponent<T>() : nullptr;
        return Open(copy, popUp, std::move(closedCallback)) ? popUp : nullptr;
    }

    static bool IsTherePopupActive() { return s_popupsActive > 0; }
    static int NumPopupsActive() { return s_popupsActive; }

    /// Only the first call counts. The closed callback runs after the outro, and never if the pop-up is destroyed
    /// first.
    void Close();
    /// For the close button: Close, recorded as "Close" unless the record already says how.
    void OnClosedPopUpPressed();
    bool IsClosing() const { return m_closing; }
    virtual bool AllowHardBackButtonPress() const { return true; }

    /// Opens the pop-up's analytics record, which Close sends.
    void CreateSchema();
    /// Null without a record, and once it is sent.
    VNAnalytics::Analytics::PlayerPopupSchema* GetSchema() const;

protected:
    PopUpBase() = default;

    /// Notes in the record how the pop-up was closed, such as "accept", then closes it.
    void CloseAs(const std::string& closeType);
    /// An override must call this.
    void HandleDestroyed() override;

    /// The one on the pop-up's own object, if any. Set when the pop-up opens, after OnCreate.
    engine::Handle<UIAnimator> m_uiAnimator;

private:
    static engine::Asset<engine::Prefab> LoadTemplate(std::string_view resourcePath);
    static engine::SceneObject* MakeCopy(const engine::Asset<engine::Prefab>& prefab);
    static bool Open(engine::SceneObject* copy, PopUpBase* popUp, engine::Action closedCallback);

    void InitialiseBase(engine::Action closedCallback);
    void HandleBackPressed();
    void FinishClosing();

    static inline int s_popupsActive = 0;

    engine::Action m_closedcallback;
    int m_analyticSchemaKey = -1;
    bool m_counted = false;
    bool m_closing = false;
};

}  // namespace VNCore::UI
