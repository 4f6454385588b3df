#pragma once

#include <gmock/gmock.h>

#include "analytics/analytics_access.h"
#include "analytics/records/base_provider.h"
#include "backend/json/json.h"
#include "core/core_access.h"
#include "local_backend/local_backend.h"
#include "platform/stand_ins/call_log.h"
#include "support/framework_test.h"
#include "support/settings_overlay.h"

namespace test {

using Texts = std::vector<std::string>;
using VNCore::Arbor;
using VNCore::List;
using VNCore::Table;
using VNCore::Value;

/// The framework, not yet booted, with a view of all that leaves it for the backend and the SDKs.
class AnalyticsTest : public FrameworkTest {
protected:
    /// Long enough for the player, the settings and what follows from them to go to and fro.
    static constexpr double SETTLE_SECONDS = 3;

    AnalyticsTest() {
        m_bootAtOnce = false;
        VNAnalytics::Analytics::DebugProvider::DebugAnalyticSent.Subscribe(
            [this](const Table& record) { m_records.push_back(record); });
    }

    void BootAndSettle(std::string_view settings = "{}") {
        OverlaySettings(settings);
        Boot();
        Step(SETTLE_SECONDS);
    }

    /// Lets the settings go stale, and has the backend serve them with these changes.
    void UpdateSettings(std::string_view changes);

    static local_backend::LocalBackend& Backend() { return platform::Service<local_backend::LocalBackend>(); }
    static void TakeBackendDown() { Backend().Script("", 0, "", local_backend::LocalBackend::ALWAYS); }

    /// The list of that name in the arguments of each request to `path`.
    static std::vector<List> ListsSentTo(std::string_view path, std::string_view name);
    static std::string TextOf(const Value& table, std::string_view key);
    /// One text argument of each such call to a stand-in.
    static Texts CallArguments(std::string_view service, std::string_view call, const std::string& argument);

    /// The records of that name so far, oldest first.
    std::vector<Table> Records(std::string_view eventName) const;

private:
    std::vector<Table> m_records;
};

/// For tests that start the game more than once.
class AnalyticsRestartTest : public AnalyticsTest {
protected:
    AnalyticsRestartTest() { m_setup.startAtOnce = false; }
};

}  // namespace test
