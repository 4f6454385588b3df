#pragma once

#include <vector>

#include "engine/assets/reflection.h"
#include "engine/base/event.h"
#include "engine/scene/action_link.h"

namespace VNGameplay {

/// An event that is also a designer field, written as a list of actions. The actions run first and take no arguments;
/// listeners that subscribed in code follow and get them.
template <class... Args>
struct DesignerEvent : engine::Event<Args...> {
    void Invoke(Args... args) const {
        for (const engine::ActionLink& action : actions) action();
        this->Send(args...);
    }

    std::vector<engine::ActionLink> actions;
};

}  // namespace VNGameplay

template <class... Args>
struct engine::Reader<VNGameplay::DesignerEvent<Args...>> {
    static void Read(const Data& data, VNGameplay::DesignerEvent<Args...>& event, const Binder* binder) {
        Reader<decltype(event.actions)>::Read(data, event.actions, binder);
    }
};
