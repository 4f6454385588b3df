#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "engine/scene/component.h"

namespace HTTP {

class Request;

/// Calls back each finished request on the main thread, once per frame, in the order in which they finished.
class ResponseCallbackDispatcher final : public engine::Component {
public:
    /// Creates the dispatcher, unless it exists. It stays across scene changes.
    static void Init();
    static ResponseCallbackDispatcher& Singleton();

    /// Safe on any thread.
    void Enqueue(std::shared_ptr<Request> request);
    /// Calls back what has finished, as each frame does; for a quit, after which no frame comes.
    void Dispatch();

private:
    void OnUpdate() override { Dispatch(); }
    std::shared_ptr<Request> TakeOldest();

    std::mutex m_lock;
    std::deque<std::shared_ptr<Request>> m_requests;
};

}  // namespace HTTP
