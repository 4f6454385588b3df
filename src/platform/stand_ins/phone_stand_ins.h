#pragma once

namespace platform {

/// Provides stand-ins for the services under platform/phone, which a desktop lacks. Each records its calls under its
/// interface's name.
void ProvidePhoneStandIns();

}  // namespace platform
