/*
 * Sets the frame rate when the component is created, then starts the analytics, crash-report and
 * app-events SDKs in turn when it starts. Two of them report back through callbacks.
 */
#include "analytics/sdk_start.h"

#include "analytics/events/sdk_providers.h"
#include "engine/scene/describe.h"
#include "platform/log.h"
#include "platform/sdks/analytics_sdks.h"
#include "platform/sdks/crash_reporter.h"
#include "platform/service.h"
#include "platform/window.h"

namespace VNGameplay {

using platform::CrashReporter;
using platform::Service;
using VNAnalytics::Analytics::FacebookProvider;

PARADE_COMPONENT(Analytics);

namespace {

constexpr int TARGET_FRAME_RATE = 60;

// Not on the main thread.
void DependenciesChecked(CrashReporter::DependencyStatus status) {
    // The default instance is taken up only after the check finds the dependencies available.
    // Otherwise the status number is logged and the game goes on.
    if (status == CrashReporter::DependencyStatus::AVAILABLE) {
        Service<CrashReporter>().UseDefaultInstance();
    } else {
        platform::Log::Error("Could not resolve all Firebase dependencies: {0}", static_cast<int>(status));
    }
}

}  // namespace

void Analytics::OnCreate() {
    Service<platform::Window>().SetTargetFrameRate(TARGET_FRAME_RATE);
}

void Analytics::OnStart() {
    Service<platform::GameAnalyticsSdk>().Initialise();
    Service<CrashReporter>().CheckDependencies(&DependenciesChecked);
    Service<platform::AppEventsSdk>().Initialise(&FacebookProvider::FBInitCallback);
}

void Analytics::OnApplicationPause(bool paused) {
    // Runs the callback given to Initialise again on each resume, so that callback has to bear
    // repeated calls.
    if (!paused) FacebookProvider::FBInitCallback();
}

}  // namespace VNGameplay
