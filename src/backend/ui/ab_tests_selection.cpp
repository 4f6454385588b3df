/*
 * Defines and registers three components that nest: the screen holds a prefab for its cells and an
 * object to contain them, a cell does the same for its options, and an option has only a
 * background and a text. Describe pairs names with members, and the code here does nothing further
 * with them.
 */
#include "engine/scene/describe.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

// The parts of a screen for choosing A/B groups by hand. They only hold what a designer lays out.
namespace VNServer::UI {

class ABTestOptionItem final : public Component {
public:
    // Takes pointers to private members, so it has to be a member of the class itself.
    static void Describe(TypeBuilder<ABTestOptionItem>& type) {
        type.Field("background", &ABTestOptionItem::m_background).Field("text", &ABTestOptionItem::m_text);
    }

private:
    Handle<Image> m_background;
    Handle<Text> m_text;
};

class ABTestSelectionCell final : public Component {
public:
    static void Describe(TypeBuilder<ABTestSelectionCell>& type) {
        type.Field("prefabOption", &ABTestSelectionCell::m_prefabOption)
            .Field("testName", &ABTestSelectionCell::m_testName)
            .Field("optionItemRoot", &ABTestSelectionCell::m_optionItemRoot);
    }

private:
    Asset<Prefab> m_prefabOption;
    Handle<Text> m_testName;
    Handle<SceneObject> m_optionItemRoot;
};

class ABTestsSelection final : public Component {
public:
    // The pairs are written by hand, so a new member needs a line of its own to be described.
    static void Describe(TypeBuilder<ABTestsSelection>& type) {
        type.Field("prefabSelectionCell", &ABTestsSelection::m_prefabSelectionCell)
            .Field("cellContainers", &ABTestsSelection::m_cellContainers)
            .Field("recordAnalyticsText", &ABTestsSelection::m_recordAnalyticsText)
            .Field("recordAnalyticsBackground", &ABTestsSelection::m_recordAnalyticsBackground)
            .Field("doneButton", &ABTestsSelection::m_doneButton)
            .Field("actionText", &ABTestsSelection::m_actionText)
            .Field("buttonsGroup", &ABTestsSelection::m_buttonsGroup);
    }

private:
    Asset<Prefab> m_prefabSelectionCell;
    Handle<SceneObject> m_cellContainers;
    Handle<Text> m_recordAnalyticsText;
    Handle<Image> m_recordAnalyticsBackground;
    Handle<Button> m_doneButton;
    Handle<Text> m_actionText;
    Handle<CanvasGroup> m_buttonsGroup;
};

// The registrations name the classes, so they must come after the definitions above.
PARADE_COMPONENT(ABTestOptionItem);
PARADE_COMPONENT(ABTestSelectionCell);
PARADE_COMPONENT(ABTestsSelection);

}  // namespace VNServer::UI
