#pragma once

#include <memory>
#include <string>

namespace engine {

/// A shared resource. As a designer field it is written as a resource path or, for kinds made from JSON, in place.
template <class T>
using Asset = std::shared_ptr<T>;

/// Base of assets that know their name: that of their file without folder or extension, unless their data sets one.
struct NamedAsset {
    std::string name;
};

/// One file of the application's read-only resources.
struct AssetFile {
    /// As spelt on disk, from the resource root and with its extension.
    std::string path;
    std::string name;
    /// Lower case, without the dot.
    std::string extension;
    std::string bytes;
};

template <class T>
class TypeBuilder;

class Data;
class Prefab;

}  // namespace engine
