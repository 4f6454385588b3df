// A race of the game's own code under a library that ThreadSanitizer cannot see into: two requests that the HTTP
// server library hands to two of its threads at once, whose handler counts them without a lock. The sanitiser must
// report it with the project's suppressions, which pass over only what the library's own code does.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

int s_handled = 0;
std::atomic<int> s_inside = 0;

void CountUnguarded(const httplib::Request&, httplib::Response& response) {
    ++s_handled;
    // Holds the first thread, for a while at most, until the second has counted too, so that they are two, with
    // nothing between their counts that orders them.
    ++s_inside;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (s_inside < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    response.set_content("counted", "text/plain");
}

/// Says how many requests the handler counted.
int AskTwice() {
    httplib::Server server;
    server.Get("/", CountUnguarded);
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return 0;
    // Requests wait in the socket's queue until it listens.
    std::thread serving([&] { server.listen_after_bind(); });
    const auto ask = [port] {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(std::chrono::seconds(10));
        client.Get("/");
    };
    std::thread first(ask);
    std::thread second(ask);
    first.join();
    second.join();
    server.stop();
    serving.join();
    return s_handled;
}

}  // namespace

int main() {
    // On a busy machine a request may fail; the race needs both.
    for (int round = 0; round < 5; ++round) {
        s_handled = 0;
        s_inside = 0;
        const int handled = AskTwice();
        std::printf("round %d: handled %d\n", round, handled);
        if (handled == 2) return 0;
    }
    return 1;
}
