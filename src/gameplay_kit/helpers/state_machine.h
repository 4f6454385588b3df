#pragma once

#include <type_traits>
#include <vector>

#include "engine/base/handle.h"

namespace VNGameplay {

/// Numbered states, each with an optional enter, per-frame and exit function. The owner asks for a state at any time,
/// and the switch happens at its next call of Update.
class StateMachine {
public:
    using Function = engine::Action;

    static constexpr int NO_STATE = -1;

    /// A number, or a value of any enumeration that counts from 0.
    struct State {
        template <class T>
            requires std::is_enum_v<T> || std::is_integral_v<T>
        State(T value) : index(static_cast<int>(value)) {}

        int index;
    };

    explicit StateMachine(State nStates, bool debug = false);

    /// A state beyond the machine's throws, here and in SetState.
    void RegisterState(State state, Function onEnter = {}, Function onUpdate = {}, Function onExit = {});
    void SetState(State state);
    void Update();

    bool IsState(State state) const { return m_currentState == state.index; }
    int GetState() const { return m_currentState; }
    int GetLastState() const { return m_lastState; }
    /// Scaled seconds since the last switch.
    float GetStateTime() const { return m_time; }

private:
    struct Functions {
        Function onEnter;
        Function onUpdate;
        Function onExit;
    };

    std::size_t Slot(State state) const;
    void RunCurrent(Function Functions::* which) const;

    std::vector<Functions> m_states;
    int m_currentState = NO_STATE;
    int m_nextState = NO_STATE;
    int m_lastState = NO_STATE;
    bool m_debug;
    float m_time = 0;
};

}  // namespace VNGameplay
