/*
 * Runs a callback once after each started wait.
 */
#include "ads/providers/exponential_retry.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array WAIT_SECONDS{5.0f, 15.0f, 35.0f, 60.0f};

}  // namespace

void ExponentialRetry::StartRetryTimer() {
    // The index stops at the last entry: five starts in a row wait 5, 15, 35, 60 and 60 seconds.
    m_retryTimer = WAIT_SECONDS[std::min(m_retryPow, WAIT_SECONDS.size() - 1)];
    ++m_retryPow;
}

void ExponentialRetry::Update(float dt) {
    if (m_retryTimer <= 0) return;
    m_retryTimer -= dt;
    if (m_retryTimer <= 0) m_triggerCallback();
}
