/*
 * Changes the default settings by decoding them, merging a test's JSON into them and adding the
 * result to the resources under the same path.
 */
#include "support/settings_overlay.h"

#include "backend/json/json.h"
#include "engine/assets/resources.h"

namespace test {

using VNCore::Table;
using VNCore::Value;

namespace {

void Overlay(Table& base, const Table& changes) {
    for (const auto& [key, change] : changes) {
        Value* held = base.Find(key);
        if (change.IsNull()) {
            base.Remove(key);
        } else if (held && held->Is<Table>() && change.Is<Table>()) {
            // Two objects merge in place: {"a": {"b": 1, "c": 2}} under {"a": {"b": null}} leaves
            // {"a": {"c": 2}}.
            Overlay(*held->As<Table>(), *change.As<Table>());
        } else {
            base.Set(key, change);
        }
    }
}

Table Parse(std::string_view json) {
    // Throws when the text does not decode or its top level is not an object.
    return std::get<Table>(VNServer::Json::DecodeAsset(json).value().Content());
}

}  // namespace

void OverlaySettings(std::string_view json) {
    const engine::AssetFile file = engine::Resources::ReadFile("Configs/DefaultGameSettings").value();
    Table document = Parse(file.bytes);
    Overlay(document, Parse(json));
    engine::Resources::Add(file.path, VNServer::Json::Encode(document));
}

}  // namespace test
