/*
 * Keeps the listeners in a shared list that is replaced, not altered: each change edits a copy and
 * swaps it in, so a snapshot being sent over stays intact.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace engine {

void EventBase::UnsubscribeAll(const Tracked* owner) {
    Edit([&](Listeners& list) { std::erase_if(list, [&](const Listener& one) { return one.owner == owner; }); });
}

void EventBase::Add(const Tracked* owner, const MethodKey& method, std::shared_ptr<const void> call) {
    const Listener listener{owner, owner ? owner->GetLifeline() : nullptr, method, std::move(call)};
    // Copied, not moved, because Edit may run this again on a fresh list.
    Edit([&](Listeners& list) { list.push_back(listener); });
}

void EventBase::RemoveLast(const Tracked* owner, const MethodKey& method) {
    Edit([&](Listeners& list) {
        const auto last = std::find_if(list.rbegin(), list.rend(),
                                       [&](const Listener& one) { return one.owner == owner && one.method == method; });
        // A reverse iterator's base() is one past its element, hence the step before it.
        if (last != list.rend()) list.erase(std::next(last).base());
    });
}

std::shared_ptr<const EventBase::Listeners> EventBase::Snapshot() const {
    return m_listeners.load();
}

void EventBase::Edit(const std::function<void(Listeners&)>& change) {
    std::shared_ptr<const Listeners> seen = m_listeners.load();
    std::shared_ptr<Listeners> edited;
    do {
        edited = std::make_shared<Listeners>();
        // A failed swap reloads `seen` and starts over; each pass also drops listeners whose owner
        // has died.
        if (seen) std::ranges::copy_if(*seen, std::back_inserter(*edited), &Listener::IsAlive);
        change(*edited);
    } while (!m_listeners.compare_exchange_weak(seen, edited));
}

}  // namespace engine
