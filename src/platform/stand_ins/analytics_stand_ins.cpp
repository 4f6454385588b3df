/*
 * Serves the analytics, attribution, crash-report and advertising-id interfaces without a vendor
 * SDK: it records in CallLog what it is asked to do and makes up the answers locally. Answers are
 * posted through Completions, or come from a worker thread for the crash reporter's check.
 * ProvideAnalyticsStandIns installs one object per interface, which callers then reach through
 * Service. Clock has to be provided before that, because the usage statistics read the time while
 * being built; Device and AppConfig are looked up only by later calls.
 */
#include "platform/stand_ins/analytics_stand_ins.h"

#include <fmt/core.h>

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/app_config.h"
#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/device.h"
#include "platform/sdks/advertising_id.h"
#include "platform/sdks/app_analytics_sdk.h"
#include "platform/sdks/attribution_sdk.h"
#include "platform/sdks/crash_reporter.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"
#include "platform/workers.h"

namespace platform {

namespace {

/// Shaped like a UUID, the same in every run on this device, and different for each purpose.
std::string DeviceUuid(std::string_view purpose) {
    // The half number goes into the hashed text, as in "id/purpose/0" and "id/purpose/1", so that
    // the two hashes differ.
    const auto hashOf = [purpose](int half) {
        return std::hash<std::string>()(fmt::format("{}/{}/{}", Service<Device>().uniqueId, purpose, half));
    };
    // Padding keeps leading zeros: a hash of 0xabc gives 0000000000000abc. Without it the text
    // could be shorter than 32 digits, and the hyphens below would land in the wrong places or
    // past the end.
    std::string id = fmt::format("{:016x}{:016x}", hashOf(0), hashOf(1));
    // The positions count the hyphens already put in, so they must stay in ascending order: 32
    // digits become groups of 8, 4, 4, 4 and 12, which makes 36 characters.
    for (const std::size_t hyphen : {8, 13, 18, 23}) id.insert(hyphen, "-");
    return id;
}

class StandInGameAnalytics final : public GameAnalyticsSdk {
    static constexpr auto SERVICE = "GameAnalyticsSdk";

    void Initialise() override { CallLog::Record(SERVICE, "Initialise"); }

    void NewProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                             std::string_view third, std::optional<int> score) override {
        // Indexed by the enum's value, so the order must match ProgressionStatus: COMPLETE is 1
        // and gives "Complete". A status added there without a name here makes at() throw.
        constexpr std::array STATUS_NAMES{"Start", "Complete", "Fail"};
        Call::Arguments args{{"status", STATUS_NAMES.at(static_cast<std::size_t>(status))},
                             {"first", first},
                             {"second", second},
                             {"third", third}};
        // Without a score the argument is left out, which keeps it apart from a score of 0.
        if (score) args.emplace("score", *score);
        CallLog::Record(SERVICE, "NewProgressionEvent", std::move(args));
    }

    void NewDesignEvent(std::string_view name) override {
        CallLog::Record(SERVICE, "NewDesignEvent", {{"name", name}});
    }
};

class StandInAppEvents final : public AppEventsSdk {
    static constexpr auto SERVICE = "AppEventsSdk";

    void Initialise(std::function<void()> completion) override {
        CallLog::Record(SERVICE, "Initialise");
        // The flag is set before the completion runs, so a completion that asks IsInitialised
        // already gets true. Each call posts its own answer, so a repeated Initialise is answered
        // too.
        Completions::Post([initialised = m_initialised, completion = std::move(completion)] {
            *initialised = true;
            if (completion) completion();
        });
    }

    bool IsInitialised() const override { return *m_initialised; }
    void ActivateApp() override { CallLog::Record(SERVICE, "ActivateApp"); }

    void LogAppEvent(std::string_view name, const std::optional<SdkParameters>& parameters) override {
        Call::Arguments args{{"name", name}};
        // An empty map is still recorded; only absent parameters leave the argument out.
        if (parameters) args.emplace("parameters", *parameters);
        CallLog::Record(SERVICE, "LogAppEvent", std::move(args));
    }

    // Shared with the posted answers, which can then still write to it after another
    // implementation has replaced this object.
    std::shared_ptr<bool> m_initialised = std::make_shared<bool>(false);
};

class StandInAppAnalytics final : public AppAnalyticsSdk {
    void LogEvent(std::string_view name) override { CallLog::Record("AppAnalyticsSdk", "LogEvent", {{"name", name}}); }
};

class StandInUsageAnalytics final : public UsageAnalytics {
    std::int64_t SessionNumber() const override { return m_sessionNumber; }

    void Apply(const Switches& switches) override {
        CallLog::Record("UsageAnalytics", "Apply",
                        {{"analytics", switches.analytics},
                         {"deviceStatistics", switches.deviceStatistics},
                         {"performanceReporting", switches.performanceReporting},
                         {"limitUserTracking", switches.limitUserTracking}});
    }

    // Read once at construction, which keeps the number the same for the whole run.
    std::int64_t m_sessionNumber = Service<Clock>().EpochMilliseconds();
};

/// Finds every install to be organic.
class StandInAttribution final : public AttributionSdk {
    static constexpr auto SERVICE = "AttributionSdk";
    static constexpr double ANSWER_SECONDS = 0.25;

    // The developer key is a secret, so it stays out of the log.
    void Initialise(std::string_view /*developerKey*/, std::string_view appId, Callbacks callbacks) override {
        CallLog::Record(SERVICE, "Initialise", {{"appId", appId}});
        m_callbacks = std::move(callbacks);
        // Until this runs, DeviceId gives an empty text.
        m_deviceId = DeviceUuid(SERVICE);
    }

    void Start() override {
        CallLog::Record(SERVICE, "Start");
        // The callbacks are copied at this moment, so Initialise has to come first: before it they
        // are all empty and the answer calls nothing. The copy also spares the answer a pointer to
        // this object.
        Completions::PostAfter(ANSWER_SECONDS, [callbacks = m_callbacks] {
            if (callbacks.requestResponse) callbacks.requestResponse();
            if (callbacks.conversionDataSuccess) callbacks.conversionDataSuccess(R"({"status":"Organic"})");
        });
    }

    void Stop(bool stopped) override {
        CallLog::Record(SERVICE, "Stop", {{"stopped", stopped}});
        // Only SendEvent looks at this; Stop(false) lets events through again.
        m_stopped = stopped;
    }

    std::string DeviceId() const override { return m_deviceId; }
    void SetCustomerUserId(std::string_view id) override {
        CallLog::Record(SERVICE, "SetCustomerUserId", {{"id", id}});
    }

    void SendEvent(std::string_view name, const SdkParameters& values) override {
        if (!m_stopped) CallLog::Record(SERVICE, "SendEvent", {{"name", name}, {"values", values}});
    }

    void Log(std::string_view method, std::string_view text) override {
        CallLog::Record(SERVICE, "Log", {{"method", method}, {"text", text}});
    }

    SdkParameters ParseCallback(std::string_view text) const override {
        SdkParameters values;
        // With exceptions switched off, malformed text parses to a discarded value, which is no
        // object and so gives an empty map, just as a JSON array does.
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_object()) return values;
        for (const auto& [key, value] : parsed.items()) {
            // dump() would leave the quotes around a string, so strings are taken as they are:
            // {"status":"Organic","count":3} gives Organic and 3.
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return values;
    }

    Callbacks m_callbacks;
    std::string m_deviceId;
    bool m_stopped = false;
};

class StandInCrashReporter final : public CrashReporter {
    static constexpr auto SERVICE = "CrashReporter";

    void CheckDependencies(std::function<void(DependencyStatus)> completion) override {
        CallLog::Record(SERVICE, "CheckDependencies");
        // As the vendor's task pool would, it answers on another thread; with none to be had, the check fails.
        auto answer = std::make_shared<std::function<void(DependencyStatus)>>(std::move(completion));
        // Both lambdas share one callback, so it is still there for the fallback when no thread
        // could be started. It is called unchecked and must not be empty.
        if (Workers::Start("the crash reporter's check", [answer] { (*answer)(DependencyStatus::AVAILABLE); })) return;
        Completions::Post([answer] { (*answer)(DependencyStatus::MISSING); });
    }

    void UseDefaultInstance() override { CallLog::Record(SERVICE, "UseDefaultInstance"); }
    void Log(std::string_view line) override { CallLog::Record(SERVICE, "Log", {{"line", line}}); }
    void LogException(std::string_view message) override {
        CallLog::Record(SERVICE, "LogException", {{"message", message}});
    }
};

class StandInAdvertisingId final : public AdvertisingId {
    void Request(Callback answer) override {
        CallLog::Record("AdvertisingId", "Request");
        const bool optedOut = Service<AppConfig>().Flag("analytics.standInOptsOutOfTracking");
        const std::string id = optedOut ? "00000000-0000-0000-0000-000000000000" : DeviceUuid("AdvertisingId");
        // The id and the choice are settled when the request is made, so a later change of the
        // flag does not alter this answer.
        Completions::Post([answer = std::move(answer), id, optedOut] { answer(id, !optedOut, ""); });
    }
};

}  // namespace

// Calling this again installs fresh objects, so callbacks, the device id and the stopped state are
// lost, while answers already posted still arrive.
void ProvideAnalyticsStandIns() {
    Provide<GameAnalyticsSdk>(std::make_shared<StandInGameAnalytics>());
    Provide<AppEventsSdk>(std::make_shared<StandInAppEvents>());
    Provide<AppAnalyticsSdk>(std::make_shared<StandInAppAnalytics>());
    Provide<UsageAnalytics>(std::make_shared<StandInUsageAnalytics>());
    Provide<AttributionSdk>(std::make_shared<StandInAttribution>());
    Provide<CrashReporter>(std::make_shared<StandInCrashReporter>());
    Provide<AdvertisingId>(std::make_shared<StandInAdvertisingId>());
}

}  // namespace platform
