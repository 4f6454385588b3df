/*
 * Ties two template actions to virtual handlers, which by default pop the top of the screen stack,
 * whichever screen that is.
 */
#include "core/ui/screen.h"

#include "core/ui/screen_manager.h"
#include "engine/scene/describe.h"

namespace VNUserInterface {

PARADE_COMPONENT(Screen);

void Screen::Describe(engine::TypeBuilder<Screen>& type) {
    type.Action("OnBackPressed", &Screen::OnBackPressed).Action("OnBlackClicked", &Screen::OnBlackClicked);
}

void Screen::OnBackPressed() {
    ScreenManager::Instance().PopScreen();
}

void Screen::OnBlackClicked() {
    ScreenManager::Instance().PopScreen();
}

}  // namespace VNUserInterface
