#pragma once

#include <string_view>

#include "core/ui/screen.h"

/// The game's full screens, by id.
class GameScreenManager {
public:
    using Screen = VNUserInterface::Screen;

    enum class ScreenID {
        NONE,
        START_SCREEN,
        GAME_SCREEN,
        LEVEL_COMPLETE,
        GAME_OVER,
        LEVEL_SELECT,
        CHOOSE_GENDER,
        JAIL_SCREEN,
        PAROLE_WIDGET,
    };

    static std::string_view GetScreenDir(ScreenID screen);

    static Screen* PushScreen(ScreenID screen, bool pushBehind = false);
    static Screen* ReplaceScreen(ScreenID screen, bool pushBehind = false);
    static void PopScreen();

    /// ReplaceScreen, for a caller that goes on to talk to the screen.
    template <class T>
    static engine::Handle<T> ReplaceScreen(ScreenID screen) {
        return dynamic_cast<T*>(ReplaceScreen(screen));
    }
};
