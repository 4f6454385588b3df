#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/model/server_object.h"

namespace VNGameSettings::GameSettings {

/// Base of the parts of the settings document. Durations are milliseconds unless a name says otherwise. A text or list
/// that the document lacks is empty, and a section that it lacks is null.
using Section = VNServer::Requests::ServerObjectBase;

}  // namespace VNGameSettings::GameSettings
