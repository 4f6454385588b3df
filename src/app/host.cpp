/*
 * Builds the set of desktop services that the application runs on, in the order in which they need
 * each other. The configuration comes first, since the options overlay it and reachability is
 * chosen from it. The data folder follows, with its lock and credentials, because the device is
 * described from the persistent folder. A configuration that cannot be read or is too large ends
 * the whole setup with a ConfigError.
 */
#include "app/host.h"

#include <fmt/core.h>

#include "app/options.h"
#include "platform/app_config.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_credentials.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/machine.h"
#include "platform/desktop/posix_files.h"
#include "platform/url.h"

namespace app {

using namespace platform;

namespace {

std::string ReadConfigFile(const std::string& path) {
    constexpr std::size_t MAX_CONFIG_BYTES = std::size_t{1} << 20;
    Files::Content json = ReadPlainFile(path, MAX_CONFIG_BYTES, true);
    // Tested before the missing bytes, so that an oversized file gets a message with the limit,
    // 1048576 bytes, and not just "cannot read".
    if (json.failure == Files::ReadFailure::TOO_LARGE) {
        throw ConfigError(fmt::format("{} is larger than a configuration can be ({} bytes)", path, MAX_CONFIG_BYTES));
    }
    if (!json.bytes) throw ConfigError("cannot read " + path);
    return std::move(*json.bytes);
}

// A chosen folder such as "/tmp/p" keeps its cache inside itself, in "/tmp/p/cache", and its
// credentials in files, so a run there stays apart from the default one and its keyring.
void OpenDataFolder(Host& host, const std::string& chosenFolder) {
    const bool isDefault = chosenFolder.empty();
    host.files = isDefault ? std::make_shared<PosixFiles>(Machine::DefaultDataFolder(), Machine::DefaultCacheFolder())
                           : std::make_shared<PosixFiles>(chosenFolder, chosenFolder + "/cache");
    // A second object over the same two folders, so that the local backend shares the place but
    // not the object.
    host.backendFiles = std::make_shared<PosixFiles>(host.files->PersistentFolder(), host.files->TemporaryFolder());
    host.folderLock = std::make_shared<FolderLock>(host.files->PersistentFolder());
    if (isDefault) {
        host.credentials = std::make_shared<KeyringCredentials>(*host.files);
    } else {
        host.credentials = std::make_shared<FileCredentials>(*host.files);
    }
}

// A backend on this machine answers without any network interface, so its reachability is fixed
// instead of read from the interfaces.
std::shared_ptr<Reachability> ReachabilityFor(const AppConfig& config) {
    const std::string backend = config.Text("backend.liveUrl");
    if (backend == AppConfig::LOCAL_BACKEND_URL || IsLoopbackUrl(backend)) return std::make_shared<FixedReachability>();
    return std::make_shared<InterfaceReachability>();
}

}  // namespace

std::shared_ptr<AppConfig> Host::LoadConfig(const std::string& assetsFolder) {
    return std::make_shared<AppConfig>(ReadConfigFile(assetsFolder + "/Configs/App.json"));
}

Host Host::Desktop(const Options& options) {
    Host host;
    host.assetsFolder = Machine::FindAssetsFolder();
    host.config = LoadConfig(host.assetsFolder);
    if (!options.configFile.empty()) host.config->Overlay(ReadConfigFile(options.configFile), options.configFile);
    host.localBackend = options.backendUrl.empty();
    host.preparePlugIns = true;
    host.warmUpAside = true;
    if (!host.localBackend) host.config->SetBackendUrl(options.backendUrl);

    OpenDataFolder(host, options.dataFolder);
    host.device = Machine::DescribeDevice(host.files->PersistentFolder());
    host.clock = std::make_shared<SystemClock>();
    host.network = std::make_shared<CurlHttp>(options.caFile);
    // Must come after the overlay and SetBackendUrl, as the choice is made from the configuration
    // as it stands now.
    host.reachability = ReachabilityFor(*host.config);
    host.urlOpener = std::make_shared<XdgUrlOpener>();
    return host;
}

}  // namespace app
