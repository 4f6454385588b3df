#include "backend/http/response_callback_dispatcher.h"

#include "backend/http/http_request.h"
#include "engine/base/contain.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace HTTP {

namespace {
Handle<ResponseCallbackDispatcher> s_singleton;
}

void ResponseCallbackDispatcher::Init() {
    if (s_singleton) return;
    SceneObject& object = SceneObject::Create("HTTPResponseCallbackDispatcher");
    object.KeepAcrossLoads();
    s_singleton = &object.AddComponent<ResponseCallbackDispatcher>();
}

ResponseCallbackDispatcher& ResponseCallbackDispatcher::Singleton() {
    Init();
    return *s_singleton;
}

void ResponseCallbackDispatcher::Enqueue(std::shared_ptr<Request> request) {
    const std::lock_guard lock(m_lock);
    m_requests.push_back(std::move(request));
}

void ResponseCallbackDispatcher::Dispatch() {
    while (const std::shared_ptr<Request> request = TakeOldest()) {
        if (request->completedCallback) Contain("an HTTP callback", [&] { request->completedCallback(request); });
    }
}

std::shared_ptr<Request> ResponseCallbackDispatcher::TakeOldest() {
    const std::lock_guard lock(m_lock);
    if (m_requests.empty()) return nullptr;
    std::shared_ptr<Request> oldest = std::move(m_requests.front());
    m_requests.pop_front();
    return oldest;
}

}  // namespace HTTP
