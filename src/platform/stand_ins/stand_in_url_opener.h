#pragma once

#include "platform/url_opener.h"

namespace platform {

/// Accepts every URL that passed the gate and starts nothing.
class StandInUrlOpener final : public UrlOpener {
    bool Open(const std::string&) override { return true; }
};

}  // namespace platform
