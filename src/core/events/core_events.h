/*
 * Declares the static events through which parts of the framework notify one another without
 * holding references. Each event has a matching sender object that is called like a function with
 * the event's arguments. Pop-ups are announced in two forms, one carrying the pop-up and one
 * carrying a count.
 */
#pragma once

#include "engine/base/event.h"

namespace VNCore::UI {
// A forward declaration is enough, as the events only pass a pointer; a subscriber that uses the
// pop-up must include its full definition.
class PopUpBase;
}

namespace VNCore::Events {

/// The framework's general notices. High-priority pause and quit come before the modules hear of them, low-priority
/// ones after.
struct CoreEvents {
    static inline engine::Event<> SystemBackPressed;
    static inline engine::Event<UI::PopUpBase*> PopupShown;
    static inline engine::Event<UI::PopUpBase*> PopupClosed;
    static inline engine::Event<bool> highPriorityOnApplicationPause;
    static inline engine::Event<bool> lowPriorityOnApplicationPause;
    static inline engine::Event<> highPriorityOnApplicationQuit;
    static inline engine::Event<> lowPriorityOnApplicationQuit;
    static inline engine::Event<> newPlayRecorded;
    // VNIDFAManager sends this from within Initialise, so a listener should subscribe before that
    // call.
    static inline engine::Event<> OnIDFACompleted;

    static constexpr engine::Sender SendSystemBackPressedEvent{SystemBackPressed};
    static constexpr engine::Sender SendPopupShownEvent{PopupShown};
    static constexpr engine::Sender SendPopupClosedEvent{PopupClosed};
    static constexpr engine::Sender SendHighPriorityOnApplicationPauseEvent{highPriorityOnApplicationPause};
    static constexpr engine::Sender SendLowPriorityOnApplicationPauseEvent{lowPriorityOnApplicationPause};
    static constexpr engine::Sender SendHighPriorityOnApplicationQuitEvent{highPriorityOnApplicationQuit};
    static constexpr engine::Sender SendLowPriorityOnApplicationQuitEvent{lowPriorityOnApplicationQuit};
    static constexpr engine::Sender SendNewPlayRecordedEvent{newPlayRecorded};
    static constexpr engine::Sender SendOnIDFACompleted{OnIDFACompleted};
};

/// Both carry the number of pop-ups that are open after the change.
struct UIEvents {
    using BasicEvent = engine::Event<>;
    using BasicEvent1ArgInt = engine::Event<int>;

    // Differs from CoreEvents::PopupShown in spelling and in payload. Opening a second pop-up over
    // a first sends 2 here, and closing it sends 1 through PopUpClosed.
    static inline BasicEvent1ArgInt PopUpShown;
    static inline BasicEvent1ArgInt PopUpClosed;

    static constexpr engine::Sender SendPopUpShownEvent{PopUpShown};
    static constexpr engine::Sender SendPopUpClosedEvent{PopUpClosed};
};

}  // namespace VNCore::Events
