/*
 * Keeps a bounded queue of calls behind one mutex. Find copies the matching calls and leaves them
 * queued, while Take moves all of them out.
 */
#include "platform/stand_ins/call_log.h"

#include <deque>
#include <mutex>

namespace platform::CallLog {
namespace {

// In a real run nobody takes the calls.
constexpr std::size_t MAX_CALLS = 4096;

std::mutex s_mutex;
std::deque<Call> s_calls;

}  // namespace

void Record(std::string service, std::string call, Call::Arguments args) {
    const std::lock_guard lock(s_mutex);
    // The oldest call makes room before the new one goes in: call 4097 pushes out call 1, so the
    // size never passes MAX_CALLS.
    if (s_calls.size() == MAX_CALLS) s_calls.pop_front();
    s_calls.push_back({std::move(service), std::move(call), std::move(args)});
}

std::vector<Call> Find(std::string_view service, std::string_view call) {
    const std::lock_guard lock(s_mutex);
    std::vector<Call> found;
    for (const Call& recorded : s_calls) {
        if (recorded.service == service && (call.empty() || recorded.call == call)) found.push_back(recorded);
    }
    return found;
}

std::vector<Call> Take() {
    const std::lock_guard lock(s_mutex);
    std::vector<Call> calls(std::make_move_iterator(s_calls.begin()), std::make_move_iterator(s_calls.end()));
    s_calls.clear();
    return calls;
}

}  // namespace platform::CallLog
