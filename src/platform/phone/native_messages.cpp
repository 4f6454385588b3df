/*
 * Keeps one receiver per name and delivers messages through posted completions, so the map needs
 * no lock while Listen stays on the main thread.
 */
#include "platform/phone/native_messages.h"

#include <map>

#include "platform/completions.h"

namespace platform::NativeMessages {
namespace {

std::map<std::string, Receiver> s_receivers;

}  // namespace

void Listen(std::string receiverName, Receiver receiver) {
    s_receivers[std::move(receiverName)] = std::move(receiver);
}

void Send(std::string receiverName, std::string message, std::string text) {
    Completions::Post([name = std::move(receiverName), message = std::move(message), text = std::move(text)] {
        // Looked up on delivery, so a receiver registered after Send can still get the message.
        const auto entry = s_receivers.find(name);
        if (entry == s_receivers.end()) return;
        // A copy, because the receiver may replace itself.
        const Receiver receiver = entry->second;
        receiver(message, text);
    });
}

}  // namespace platform::NativeMessages
