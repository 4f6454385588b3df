#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/assets/resources.h"
#include "local_backend/local_backend.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/posix_files.h"
#include "platform/log.h"
#include "platform/service.h"
#include "serve/https_server.h"

using namespace platform;
using local_backend::LocalBackend;

namespace {

constexpr int EXIT_BAD_OPTION = 2;

struct Options {
    std::string dataFolder;
    int port = 7443;
    /// The start of a path, a status and a body.
    std::vector<std::tuple<std::string, int, std::string>> answers;
};

void Declare(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.dataFolder, "Where the players are kept (default: beside the game's data)")
        ->type_name("DIR");
    parser.add_option("--port", options.port, "The port on 127.0.0.1; 0 takes any free one (default: 7443)")
        ->check(CLI::Range(0, 65535).description(""));
    parser.add_option("--answer", options.answers, "Answers the first request below PATH like this; may be repeated")
        ->type_name("PATH STATUS BODY");
}

/// Called before any thread starts, so that none of them takes these signals.
sigset_t HoldBackQuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const Options& options) {
    const sigset_t quitSignals = HoldBackQuitSignals();
    Provide<Clock>(std::make_shared<SystemClock>());
    engine::Resources::Mount(Machine::FindAssetsFolder());

    const std::string chosen =
        options.dataFolder.empty() ? Machine::DefaultDataFolder() + "-serve" : options.dataFolder;
    PosixFiles files(chosen, chosen);
    const FolderLock lock(files.PersistentFolder());
    LocalBackend backend(files, Service<Clock>(), files.PersistentFolder());
    for (const auto& [path, status, body] : options.answers) backend.Script(path, status, body);

    const serve::Identity authority = serve::Identity::MakeAuthority();
    const serve::HttpsServer server(
        authority.Issue(serve::HttpsServer::LOOPBACK_NAMES), options.port, [&backend](const HttpRequest& request) {
            HttpResponse response = backend.Handle(request);
            // The query holds the signature.
            Log::Info("{} {} {}", request.method, request.url.substr(0, request.url.find('?')), response.status);
            return response;
        });

    const std::string authorityFile = files.PersistentFolder() + "/ca.pem";
    if (!files.Replace(authorityFile, authority.CertificatePem()))
        throw std::runtime_error("cannot write " + authorityFile);
    fmt::print("--backend {} --ca-file {}\n", server.BaseUrl(), authorityFile);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&quitSignals, &signal);
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "parade-serve: {}\n", error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("The local backend behind HTTPS. It prints the options with which the game connects.",
                    "parade-serve");
    Declare(parser, options);
    try {
        parser.parse(argc, argv);
        Serve(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(error, EXIT_BAD_OPTION);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
