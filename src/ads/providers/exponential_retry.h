#pragma once

#include <cstddef>

#include "engine/base/handle.h"

/// The reload timer after a failed ad load. Its waits grow from 5 to 60 seconds.
class ExponentialRetry {
public:
    explicit ExponentialRetry(engine::Action triggerCallback) : m_triggerCallback(std::move(triggerCallback)) {}

    void StartRetryTimer();
    void Update(float dt);
    /// The next wait is the shortest again. One that is running goes on.
    void ResetPow() { m_retryPow = 0; }

private:
    engine::Action m_triggerCallback;
    float m_retryTimer = 0;
    std::size_t m_retryPow = 0;
};
