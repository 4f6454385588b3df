#pragma once

#include <string_view>

namespace test {

/// Lays JSON over Configs/DefaultGameSettings: objects merge member by member, null removes a member, and anything else
/// is replaced. Before the framework boots this changes the default document and the local backend's alike; after it,
/// only what the backend serves from then on.
void OverlaySettings(std::string_view json);

}  // namespace test
