#pragma once

#include <string>

#include "engine/base/handle.h"

namespace engine {

/// A designer field that calls a component's declared action. "Door.Open" calls the nearest Door on the object or above
/// it; "FrontDoor:Door.Open" names the object.
struct ActionLink {
    /// "Door.Open"
    std::string name;
    /// Does nothing once the target is destroyed.
    Action call;

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()() const {
        if (call) call();
    }
};

}  // namespace engine
