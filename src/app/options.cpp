/*
 * Turns the command line into Options, runs the program with them and maps every standard
 * exception to an exit status. Declare binds the parser to the fields of one Options object, and
 * the checks run inside the parse, so `run` sees only values that have passed them. A refused
 * value, a bad configuration and any later failure all end in Fail, which writes the one line that
 * the user gets.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "engine/base/strings.h"
#include "platform/app_config.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/posix_files.h"
#include "platform/url.h"

namespace app {
namespace {

constexpr int EXIT_BAD_OPTION = 2;
constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 4096;

// "540x960" gives {540, 960}. "50x960" gives {0, 960}, since 50 is below the smallest side, and is
// refused, as are "540" and "1x2x3" for their number of sides.
platform::PixelSize ParseSize(const std::string& text) {
    std::vector<int> sides;
    for (const std::string_view piece : engine::Split(text, 'x')) {
        const std::int64_t side = engine::ParseInteger(piece).value_or(0);
        // The range is checked on the 64-bit value, before the cast, so a huge number cannot wrap
        // into an acceptable int. Zero marks a bad side.
        sides.push_back(side >= SMALLEST_SIDE && side <= LARGEST_SIDE ? static_cast<int>(side) : 0);
    }
    if (sides.size() != 2 || sides[0] == 0 || sides[1] == 0) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}, such as 540x960", SMALLEST_SIDE, LARGEST_SIDE));
    }
    return {sides[0], sides[1]};
}

// Each of these gives the fault, or "" when there is none.

std::string CheckFolderName(const std::string& folder) {
    return folder.empty() ? "expected the name of a folder" : "";
}

// A query, a fragment or a space is refused along with a missing final slash.
std::string CheckBaseUrl(const std::string& url) {
    const bool isBase = platform::IsWebUrl(url) && url.ends_with('/') && url.find_first_of("?# ") == std::string::npos;
    return isBase ? "" : "expected an http or https URL that ends in \"/\"";
}

std::string CheckCertificateFile(const std::string& path) {
    const std::optional<std::string> text = platform::ReadWholeFile(path);
    if (!text) return "cannot read " + path;
    // Looks only for the end of a PEM marker line; the certificate itself is not parsed here.
    return text->find("CERTIFICATE-----") == std::string::npos ? path + " holds no PEM certificate" : "";
}

void Declare(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.dataFolder, "Where the game keeps its data (default: the XDG data folder)")
        ->type_name("DIR")
        ->check(CheckFolderName);
    parser.add_option("--backend", options.backendUrl, "Base URL of the backend (default: the local one, in the game)")
        ->type_name("URL")
        ->check(CheckBaseUrl);
    parser.add_option("--ca-file", options.caFile, "A further certificate authority to trust")
        ->type_name("PEM")
        ->check(CheckCertificateFile);
    // The emptied description keeps the help from printing the validator's own label after the
    // type name.
    parser.add_option("--config", options.configFile, "Overrides members of assets/Configs/App.json")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    // Holds `options` by reference, as the other options do, so that object must outlive the
    // parse. ParseSize throws a CLI::ValidationError, which is a ParseError and so ends in status
    // 2.
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "Size of the window (default: 540x960)")
        ->type_name("WxH");
}

int Fail(const std::string& name, std::string why, int status, bool showsRefusal) {
    // A message of several lines is joined, to keep the promise of one line.
    std::ranges::replace(why, '\n', ' ');
    const std::string line = fmt::format("{}: {}", name, why);
    fmt::print(stderr, "{}\n", line);
    if (showsRefusal) platform::Machine::ShowRefusal(name, line);
    return status;
}

}  // namespace

int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const Options&)>& run, bool showsRefusal) {
    Options options;
    CLI::App parser(description, name);
    Declare(parser, options);
    // Before anything can go wrong: a quit request is heard while a refusal is on screen too.
    platform::Machine::PrepareProcess();
    try {
        parser.parse(argc, argv);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // CLI::Success is itself a ParseError, so it has to be caught first; otherwise asking for
        // the help would be reported as a bad option.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        return Fail(name, error.what(), EXIT_BAD_OPTION, showsRefusal);
    } catch (const platform::ConfigError& error) {
        // Caught apart from the other exceptions so that a bad configuration gives status 2 and
        // not 1.
        return Fail(name, error.what(), EXIT_BAD_OPTION, showsRefusal);
    } catch (const std::exception& error) {
        return Fail(name, error.what(), EXIT_FAILURE, showsRefusal);
    }
}

}  // namespace app
