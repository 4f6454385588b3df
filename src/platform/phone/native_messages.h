#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// How native plug-ins answer the game: a named message with one text, sent to a receiver by its name.
namespace NativeMessages {

using Receiver = std::function<void(std::string_view message, const std::string& text)>;

/// Replaces any earlier receiver of that name. Main thread only.
void Listen(std::string receiverName, Receiver receiver);
/// Arrives on the main thread with the next frame, or not at all if nobody listens. Safe on any thread.
void Send(std::string receiverName, std::string message, std::string text = {});

}  // namespace NativeMessages

/// The plug-in that passes the system's application notices on as native messages.
class AppBroadcast {
public:
    static constexpr const char* RECEIVER = "AppDelegateLoudspeaker";

    virtual ~AppBroadcast() = default;

    /// Nothing is sent before this.
    virtual void Start() = 0;
};

}  // namespace platform
