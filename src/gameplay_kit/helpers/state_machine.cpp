/*
 * Runs the functions of one current state and puts off a requested switch until Update. SetState
 * only records the number, so the last of several requests counts, and asking for the current
 * state cancels a pending switch.
 */
#include "gameplay_kit/helpers/state_machine.h"

#include <stdexcept>

#include "engine/base/time.h"
#include "platform/log.h"

namespace VNGameplay {

StateMachine::StateMachine(State nStates, bool debug)
    : m_states(static_cast<std::size_t>(nStates.index)), m_debug(debug) {}

void StateMachine::RegisterState(State state, Function onEnter, Function onUpdate, Function onExit) {
    m_states[Slot(state)] = {std::move(onEnter), std::move(onUpdate), std::move(onExit)};
}

void StateMachine::SetState(State state) {
    m_nextState = static_cast<int>(Slot(state));
    if (m_debug) platform::Log::Info("SET From {} to {}", m_currentState, m_nextState);
}

void StateMachine::Update() {
    m_time += engine::Time::Delta();
    if (m_currentState != m_nextState) {
        // Read first: a state that the exit function asks for waits for the next update.
        const int entered = m_nextState;
        RunCurrent(&Functions::onExit);
        if (m_debug) platform::Log::Info("From {} to {}", m_currentState, entered);
        m_lastState = std::exchange(m_currentState, entered);
        RunCurrent(&Functions::onEnter);
        // Reset after onEnter, so the exit and enter functions still read the old state's time,
        // while the update function below reads 0.
        m_time = 0;
    }
    RunCurrent(&Functions::onUpdate);
}

std::size_t StateMachine::Slot(State state) const {
    const auto slot = static_cast<std::size_t>(state.index);
    // A negative number turns into a huge size_t, so one test covers both ends. NO_STATE therefore
    // cannot be set.
    if (slot >= m_states.size()) throw std::out_of_range(fmt::format("there is no state {}", state.index));
    return slot;
}

void StateMachine::RunCurrent(Function Functions::* which) const {
    // Until the first switch there is no state, so that switch runs no exit function.
    if (m_currentState == NO_STATE) return;
    // A copy, because the function may register its own state anew.
    if (const Function function = m_states[Slot(m_currentState)].*which) function();
}

}  // namespace VNGameplay
