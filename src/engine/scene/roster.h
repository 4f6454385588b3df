#pragma once

#include <vector>

namespace engine {

/// The running components of one type, for a system that visits them every frame. A component joins in OnEnable and
/// leaves in OnDisable.
template <class T>
class Roster {
public:
    static void Join(T* component) { s_members.push_back(component); }
    static void Leave(T* component) { std::erase(s_members, component); }

    /// In the order they joined. Only for visits that call nothing which could switch a component on or off.
    static const std::vector<T*>& Members() { return s_members; }

    /// Visits those that were members at the call and still run when their turn comes.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        for (T* member : std::vector<T*>(s_members)) {
            if (member->IsActiveAndEnabled()) visit(*member);
        }
    }

private:
    static inline std::vector<T*> s_members;
};

}  // namespace engine
