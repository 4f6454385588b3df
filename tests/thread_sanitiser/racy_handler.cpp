// A race of the game's own code under a library that ThreadSanitizer cannot see into: two requests that the HTTP
// server library hands to two of its threads at once, whose handler counts them without a lock. The sanitiser must
// report it with the project's suppressions, which pass over only what the library's own code does.
#include <httplib.h>

#include <cstdio>
#include <latch>
#include <thread>

namespace {

int s_handled = 0;
std::latch s_bothInside(2);

void CountUnguarded(const httplib::Request&, httplib::Response& response) {
    ++s_handled;
    // Holds the first thread until the second has counted too, so that they are two, with nothing between their
    // counts that orders them.
    s_bothInside.arrive_and_wait();
    response.set_content("counted", "text/plain");
}

}  // namespace

int main() {
    httplib::Server server;
    server.Get("/", CountUnguarded);
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return 2;
    // Requests wait in the socket's queue until it listens.
    std::thread serving([&] { server.listen_after_bind(); });
    const auto ask = [port] {
        httplib::Client client("127.0.0.1", port);
        client.Get("/");
    };
    std::thread first(ask);
    std::thread second(ask);
    first.join();
    second.join();
    server.stop();
    serving.join();
    std::printf("handled %d\n", s_handled);
}
