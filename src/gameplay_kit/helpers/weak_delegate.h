#pragma once

#include "engine/base/handle.h"

namespace VNGameplay {

/// A stored pointer to an interface. It reads as empty once the component, or other Tracked object, behind the
/// interface is gone; any other implementer must outlive it.
template <class Interface>
class WeakDelegate {
public:
    WeakDelegate(Interface* target = nullptr) : m_target(target) {
        if (const auto* tracked = dynamic_cast<const engine::Tracked*>(target)) m_alive = tracked->GetLifeline();
    }

    explicit operator bool() const { return m_target && (!m_alive || *m_alive); }
    Interface* operator->() const { return m_target; }

private:
    Interface* m_target;
    engine::Lifeline m_alive;
};

}  // namespace VNGameplay
