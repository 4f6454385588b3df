#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/data.h"
#include "engine/assets/reflection.h"

namespace engine {

/// The application's read-only files, found by extensionless, case-insensitive path. Main thread only, but for
/// ReadFile.
///
/// A type T is loaded through the first of these that it has:
///     static Asset<T> FromFile(const AssetFile&);
///     static Asset<T> FromData(const Data&);
///     static void Describe(TypeBuilder<T>&);
class Resources {
public:
    /// Makes every file below `folder` available, in front of those mounted earlier.
    static void Mount(const std::string& folder);
    /// Adds one file from memory. `path` includes the extension.
    static void Add(const std::string& path, std::string bytes);

    static bool Exists(std::string_view path);
    /// The extensionless paths below `folder`, sorted; all of them for "".
    static std::vector<std::string> List(std::string_view folder);
    /// Any thread may read, as the graphics do while they are warmed up on one of their own.
    static std::optional<AssetFile> ReadFile(std::string_view path);

    /// Null when there is no such file; a faulty one throws AssetError. Everyone who asks gets the same object.
    template <class T>
    static Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadCached(path, typeid(T), &Decode<T>));
    }

    /// Load for a file that must exist.
    template <class T>
    static Asset<T> Require(std::string_view path) {
        Asset<T> asset = Load<T>(path);
        if (!asset) throw AssetError(std::string(path) + ": no such resource");
        return asset;
    }

    /// Forgets every loaded asset that nothing else holds.
    static void ReleaseUnused();

private:
    using Decoder = Asset<void> (*)(const AssetFile&);

    template <class T>
    static Asset<void> Decode(const AssetFile& file);
    static Asset<void> LoadCached(std::string_view path, const std::type_info& type, Decoder decode);
};

template <class T>
concept MadeFromData = requires(const Data& data) { T::FromData(data); } || Described<T>;

template <MadeFromData T>
Asset<T> MakeAsset(const Data& data) {
    if constexpr (requires { T::FromData(data); }) {
        return T::FromData(data);
    } else {
        return std::make_shared<T>(Read<T>(data));
    }
}

template <class T>
Asset<void> Resources::Decode(const AssetFile& file) {
    Asset<T> asset;
    if constexpr (requires { T::FromFile(file); }) {
        asset = T::FromFile(file);
    } else {
        asset = MakeAsset<T>(Data::Parse(file.bytes, file.path));
    }
    if constexpr (std::is_base_of_v<NamedAsset, T>) {
        if (asset && asset->name.empty()) asset->name = file.name;
    }
    return asset;
}

template <class T>
struct Reader<Asset<T>> {
    static void Read(const Data& data, Asset<T>& asset, const Binder*) {
        if (data.IsNull()) {
            asset = nullptr;
            return;
        }
        if constexpr (MadeFromData<T>) {
            if (!data.IsText()) {
                if (!data.MadeAsset()) data.MadeAsset() = MakeAsset<T>(data);
                asset = std::static_pointer_cast<T>(data.MadeAsset());
                return;
            }
        }
        asset = Resources::Load<T>(data.Text());
        if (!asset) data.Fail("no resource \"" + data.Text() + "\"");
    }
};

}  // namespace engine
