#pragma once

#include "analytics/events/analytics_handler.h"

namespace VNAnalytics::Analytics {

/// One receiver of named events. The base applies the sampling lists; a subclass overrides what its receiver takes.
class Provider {
public:
    using Names = std::vector<std::string>;

    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;
    virtual ~Provider() = default;

    /// What the sampling lists call it.
    const std::string& GetName() const { return m_providerName; }

    virtual void StartSession() {}
    virtual void FlushSession() {}
    virtual void SetUserId(const std::optional<std::string>& userId) { m_userId = userId; }
    /// Progression is not sampled.
    virtual void SendProgressionEvent(int /*levelNumber*/, int /*stageNumber*/, ProgressPhase /*progressPhase*/,
                                      ProgressState /*progressState*/, int /*score*/) {}

    void LogEvent(std::string_view eventName, const EventParameters& parameters);
    void LogAdEvent(std::string_view eventName);
    void LogErrorEvent(std::string_view eventName, std::string_view errorDescription);
    void StartTimedEvent(std::string_view eventName, const EventParameters& parameters);
    void StopTimedEvent(std::string_view eventName);

    /// An event must pass both lists, where they are set.
    bool CanSendEvent(std::string_view eventName) const;
    void SetWhiteList(Names events) { m_whiteList = std::move(events); }
    void SetBlackList(Names events) { m_blackList = std::move(events); }
    void ClearLists();
    bool IsEventOnWhiteList(std::string_view eventName) const;
    bool IsEventOnBlackList(std::string_view eventName) const;

protected:
    static bool Lists(const Names& names, std::string_view name);

    explicit Provider(std::string providerName) : m_providerName(std::move(providerName)) {}

    virtual void LogEventInternal(std::string_view /*eventName*/, const EventParameters& /*parameters*/) {}
    virtual void LogAdEventInternal(std::string_view /*eventName*/) {}
    virtual void LogErrorEventInternal(std::string_view /*eventName*/, std::string_view /*errorDescription*/) {}
    virtual void StartTimedEventInternal(std::string_view /*eventName*/, const EventParameters& /*parameters*/) {}
    virtual void StopTimedEventInternal(std::string_view /*eventName*/) {}

    /// The backend's player id, once there is one.
    std::optional<std::string> m_userId;

private:
    std::string m_providerName;
    std::optional<Names> m_whiteList;
    std::optional<Names> m_blackList;
};

/// A parameter's value as plain text; nothing for a list or a table.
std::optional<std::string> ParameterText(const VNCore::Value& value);

}  // namespace VNAnalytics::Analytics
