/*
 * Keeps an index of files, on disk or in memory, and caches what is decoded from them. Mount and
 * Add fill the index; LoadCached finds an entry, reads its bytes through Open, runs the decoder
 * and stores the result by type. A decoder may load further resources, so LoadCached can be
 * entered again before it returns. Changes to the index lock the mutex exclusively and ReadFile
 * shares it, while the other lookups rely on running on the main thread.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/base/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Entry {
    // As it was given, with case and extension; the index key is the lower-case path without the
    // extension.
    std::string path;
    /// Empty for a file added from memory.
    std::string location;
    std::string bytes;
    std::map<std::type_index, Asset<void>> loaded;
    /// The types that it is being decoded as. One may ask for another, as a Texture does for a RenderTexture.
    std::vector<std::type_index> loading;
};

using Index = std::unordered_map<std::string, Entry>;

/// Held to change the index, or to read a file from another thread than the main one, which alone changes it.
std::shared_mutex s_indexMutex;

// Never destroyed: assets may own things of the graphics device, which is gone by the time statics are.
Index& TheIndex() {
    static auto* const index = new Index;
    return *index;
}

std::string WithoutExtension(const std::string& path) {
    return fs::path(path).replace_extension().generic_string();
}

// Later insertions leave the pointer valid, since an unordered_map does not move its elements.
Entry* FindEntry(std::string_view path) {
    const auto entry = TheIndex().find(ToLower(path));
    return entry == TheIndex().end() ? nullptr : &entry->second;
}

std::string ReadBytes(const Entry& entry) {
    if (entry.location.empty()) return entry.bytes;
    std::ifstream stream(entry.location, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream's position is the file's size. If opening failed the position
    // is -1, taken as 0, and the read below then fails and throws.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    if (!stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw AssetError(entry.path + ": cannot be read");
    }
    return bytes;
}

AssetFile Open(const Entry& entry) {
    const fs::path path(entry.path);
    const std::string extension = path.extension().string();
    return {entry.path, path.stem().string(), ToLower(extension.substr(extension.empty() ? 0 : 1)), ReadBytes(entry)};
}

}  // namespace

void Resources::Mount(const std::string& folder) {
    // Gathered apart, so that a fault leaves the index as it was. Two files of one folder may not
    // share a key, as Door.png and door.json would.
    Index mounted;
    std::error_code error;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, error)) {
        if (!file.is_regular_file()) continue;
        const std::string path = file.path().lexically_relative(folder).generic_string();
        const auto [entry, isNew] = mounted.try_emplace(ToLower(WithoutExtension(path)), Entry{path, file.path()});
        if (!isNew) throw AssetError(path + ": has the same resource path as " + entry->second.path);
    }
    if (error) throw AssetError(folder + ": " + error.message());
    const std::lock_guard lock(s_indexMutex);
    // An entry mounted earlier is replaced along with its cached assets; whoever holds one of
    // those keeps it.
    for (auto& [key, entry] : mounted) TheIndex().insert_or_assign(key, std::move(entry));
}

void Resources::Add(const std::string& path, std::string bytes) {
    const std::lock_guard lock(s_indexMutex);
    TheIndex().insert_or_assign(ToLower(WithoutExtension(path)), Entry{path, "", std::move(bytes)});
}

bool Resources::Exists(std::string_view path) {
    return FindEntry(path) != nullptr;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::string prefix = ToLower(folder);
    // The slash keeps "Door" from matching "doors/front".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    for (const auto& [key, entry] : TheIndex()) {
        if (key.starts_with(prefix)) paths.push_back(WithoutExtension(entry.path));
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<AssetFile> Resources::ReadFile(std::string_view path) {
    // Held while the file is read too, so Mount and Add wait until the entry is no longer in use.
    const std::shared_lock lock(s_indexMutex);
    const Entry* entry = FindEntry(path);
    return entry ? std::optional(Open(*entry)) : std::nullopt;
}

void Resources::ReleaseUnused() {
    // Releasing one asset can leave others unused in turn.
    for (std::size_t released = 1; released > 0;) {
        released = 0;
        for (auto& [key, entry] : TheIndex()) {
            // A count of one is the cache's own hold. If A holds B, B may survive the pass that
            // drops A and go in the next; a pass that releases nothing ends the loop.
            released += std::erase_if(entry.loaded, [](const auto& asset) { return asset.second.use_count() <= 1; });
        }
    }
}

Asset<void> Resources::LoadCached(std::string_view path, const std::type_info& type, Decoder decode) {
    Entry* entry = FindEntry(path);
    if (!entry) return nullptr;
    if (const auto cached = entry->loaded.find(type); cached != entry->loaded.end()) return cached->second;
    // Reached only when nothing is cached. The same type already in progress means that the asset
    // needs itself, directly or through others, and would recurse without end.
    if (std::ranges::count(entry->loading, std::type_index(type)) > 0)
        throw AssetError(entry->path + ": contains itself");

    entry->loading.emplace_back(type);
    // Serves as a guard: its deleter removes the mark on return and on a throw, so a failed load
    // can be tried again. Nested loads end first, so the last mark is this call's own.
    const std::unique_ptr<Entry, void (*)(Entry*)> done(entry, [](Entry* finished) { finished->loading.pop_back(); });
    Asset<void> asset = decode(Open(*entry));
    return entry->loaded[type] = std::move(asset);
}

}  // namespace engine
