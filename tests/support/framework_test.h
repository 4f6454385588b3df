#pragma once

#include <functional>
#include <string>

#include "support/engine_test.h"

namespace test {

/// The application with the framework started and no game: Prefabs/Framework/Framework alone, so the hub is complete
/// and no frame has run. The loading screen covers everything until FinishLoading. The local backend
/// offers no promotional ads.
class FrameworkTest : public EngineTest {
protected:
    /// Calls Boot, unless the fixture's constructor has turned `m_bootAtOnce` or `m_setup.startAtOnce` off.
    void SetUp() override;

    /// Runs the start-up. `changes` are JSON members laid over the template's root, such as
    /// `"components": {"Bootstrap": {"inputInterface": null}}`.
    void Boot(const std::string& changes = {});
    /// Steps until the loading screen has gone.
    void FinishLoading();
    /// One whole run in a process of its own: Launch, with Boot before `body`.
    void LaunchFramework(const std::function<void()>& body);

    /// Turn it off to prepare preferences, files or services first.
    bool m_bootAtOnce = true;
};

}  // namespace test
