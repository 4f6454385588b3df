#pragma once

#include <concepts>

#include "engine/assets/reflection.h"
#include "settings/document/section.h"

namespace VNGameSettings::GameSettings {

/// Fills a section from an asset, by the keys that it has in the document. Unlike a backend answer, an asset may not
/// hold an unknown key: that throws AssetError.
void ReadSection(const engine::Data& data, Section& section);

}  // namespace VNGameSettings::GameSettings

/// Lets a section be a designer field.
template <std::derived_from<VNGameSettings::GameSettings::Section> T>
struct engine::Reader<T> {
    static void Read(const Data& data, T& section, const Binder*) {
        VNGameSettings::GameSettings::ReadSection(data, section);
    }
};
