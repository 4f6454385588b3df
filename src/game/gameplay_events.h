/*
 * Gives the parts of a case one place to signal each other without holding references to one
 * another. A listener attaches to an event, and whoever has news raises it through the sender that
 * is bound to that event. The events have static storage, so they belong to no scene object and
 * outlive any that listens. The arrest signal and the start screen signal are thus equally
 * reachable from a widget, a character or the director.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"

// A forward declaration is enough, because the event passes only a pointer. Including the full
// class here would make each user of the events depend on it.
class Suspect;

/// What happens in a case, announced by screens, widgets, characters and the director to whoever listens.
struct GameplayEvents {
    using BasicDelegate = engine::Event<>;
    using BoolDelegate = engine::Event<bool>;
    using CharacterDelegate = engine::Event<Suspect*>;
    using FloatDelegate = engine::Event<float>;
    using IntDelegate = engine::Event<int>;
    using LongDelegate = engine::Event<std::int64_t>;
    using StringDelegate = engine::Event<const std::string&>;

    // The events are inline so that this header can define them and every source file still shares
    // one object. Without that, each would need a separate definition elsewhere.
    static inline CharacterDelegate PlayerTouched;
    static inline BasicDelegate ShowArrestButton;
    static inline BasicDelegate PersonArrested;
    static inline BasicDelegate StartedStroke;
    // Besides PlayerTouched, which passes the suspect, this is the only event here with an
    // argument; a listener has to accept the bool.
    static inline BoolDelegate ShowStartScreen;
    static inline BasicDelegate SkipLevelEvent;
    static inline BasicDelegate PressedNext;
    static inline BasicDelegate PressedClear;
    static inline BasicDelegate GenderChosedEvent;
    static inline BasicDelegate PickMaleEvent;
    static inline BasicDelegate PickFemaleEvent;
    static inline BasicDelegate GameManagerStarted;
    static inline BasicDelegate ToSuspectSelection;
    // The two screen events are separate from LevelComplete. Raising one does not raise another,
    // so a listener must attach to the exact moment it needs.
    static inline BasicDelegate LevelCompleteScreenOpen;
    static inline BasicDelegate LevelCompleteScreenClose;
    static inline BasicDelegate Undo;
    static inline BasicDelegate GameScreenIntroComplete;
    static inline BasicDelegate ShowSecondFTUE;
    static inline BasicDelegate DecisionIntroComplete;
    static inline BasicDelegate EnableFTUECamera;
    static inline BasicDelegate SuspectCameraMoved;
    static inline BasicDelegate RetryParade;
    static inline BasicDelegate LevelComplete;
    static inline BasicDelegate StageComplete;
    static inline BasicDelegate GameOver;
    static inline BasicDelegate RestartedGame;
    static inline BasicDelegate GameStarted;

    // A static member's initialiser sees only what is declared before it, so a new event has to
    // stand above its sender.
    static constexpr engine::Sender SendPlayerTouchedEvent{PlayerTouched};
    static constexpr engine::Sender SendShowArrestButton{ShowArrestButton};
    static constexpr engine::Sender SendPersonArrestedEvent{PersonArrested};
    static constexpr engine::Sender SendStartedStrokeEvent{StartedStroke};
    static constexpr engine::Sender SendShowStartScreen{ShowStartScreen};
    static constexpr engine::Sender SendSkipLevelEvent{SkipLevelEvent};
    static constexpr engine::Sender SendPressedNextEvent{PressedNext};
    static constexpr engine::Sender SendPressedClearEvent{PressedClear};
    static constexpr engine::Sender SendGenderChosedEvent{GenderChosedEvent};
    static constexpr engine::Sender SendPickMaleEvent{PickMaleEvent};
    static constexpr engine::Sender SendPickFemaleEvent{PickFemaleEvent};
    static constexpr engine::Sender SendGameManagerStarted{GameManagerStarted};
    static constexpr engine::Sender SendToSuspectSelection{ToSuspectSelection};
    static constexpr engine::Sender SendLevelCompleteScreenOpen{LevelCompleteScreenOpen};
    static constexpr engine::Sender SendLevelCompleteScreenClose{LevelCompleteScreenClose};
    static constexpr engine::Sender SendUndo{Undo};
    static constexpr engine::Sender SendGameScreenIntroComplete{GameScreenIntroComplete};
    static constexpr engine::Sender SendShowSecondFTUE{ShowSecondFTUE};
    static constexpr engine::Sender SendDecisionIntroComplete{DecisionIntroComplete};
    static constexpr engine::Sender SendEnableFTUECamera{EnableFTUECamera};
    static constexpr engine::Sender SendSuspectCameraMoved{SuspectCameraMoved};
    static constexpr engine::Sender SendRetryParade{RetryParade};
    static constexpr engine::Sender SendLevelCompleteEvent{LevelComplete};
    static constexpr engine::Sender SendStageCompleteEvent{StageComplete};
    static constexpr engine::Sender SendGameOverEvent{GameOver};
    // The sender's name differs from its event's: listeners attach to RestartedGame.
    static constexpr engine::Sender SendRestartGameEvent{RestartedGame};
    static constexpr engine::Sender SendGameStartedEvent{GameStarted};
};
