#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// What a player would see just now. Positions are pixels from the top left.
struct Look {
    /// A control that a press at x, y would reach.
    struct Control {
        /// Such as "GameScreen.PressedNext".
        std::string action;
        std::string text;
        float x = 0;
        float y = 0;
    };

    struct Area {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    struct Suspect {
        float x = 0;
        float y = 0;
        bool culprit = false;
        /// Wrongly arrested already: he can be picked no more.
        bool marked = false;
    };

    static Look Now();

    /// The front-most control with that action, or null.
    const Control* FindControl(std::string_view action) const;
    bool HasPopUp(std::string_view name) const;
    /// Whether any visible text contains `part`.
    bool Shows(std::string_view part) const;

    /// Bare class names.
    std::optional<std::string> screen;
    std::vector<std::string> popups;
    std::vector<std::string> texts;
    std::vector<Control> controls;
    /// The sketch pad.
    std::optional<Area> pad;
    /// The row in order, with those that are off the screen.
    std::vector<Suspect> suspects;
    /// Whether a full-screen ad shows.
    bool ad = false;
};

}  // namespace drive
