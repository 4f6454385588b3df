#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "analytics/records/base_schema.h"
#include "engine/base/handle.h"

namespace VNAnalytics::Analytics {

class BaseProvider;

template <class T>
concept OpenRecord = std::derived_from<T, OpenSchema>;

/// The hub of the record pipeline: hands finished records to the providers, holds the open ones, and numbers the game's
/// sessions. A pause or quit sends and drops every open record, so do not keep a reference to one across frames.
class AnalyticsManager final : public engine::Tracked {
public:
    /// A longer pause than this starts a new session.
    static constexpr std::int64_t SESSION_TIMEOUT_MS = 120'000;
    static constexpr int NO_KEY = -1;

    AnalyticsManager();
    ~AnalyticsManager() override;

    /// Whether the stream is on is decided here, for the whole run.
    void Initialize(const std::optional<std::string>& userId);
    void RegisterProvider(std::unique_ptr<BaseProvider> provider);

    static const std::optional<std::string>& GetGameSessionID() { return SESSION_ID; }
    static void TryGenerateNewSessionID(bool fromPauseEvent);
    static void HandleSessionIDEnd();

    void LogEvent(const BaseSchema& schema);
    void AddInstantEvent(const BaseSchema& schema) { LogEvent(schema); }

    /// One record of each type can be open; a second is dropped.
    void AddOpenEvent(std::unique_ptr<OpenSchema> openSchema);
    /// The record's key, or NO_KEY when the next key is taken.
    int AddOpenEventWithKey(std::unique_ptr<OpenSchema> schema);

    template <OpenRecord T>
    T* GetOpenEvent() {
        return static_cast<T*>(FindOpenEvent(typeid(T)));
    }
    template <OpenRecord T>
    T* GetOpenEventWithKey(int key) {
        return dynamic_cast<T*>(FindOpenEventWithKey(key));
    }

    /// The open record, or a new one that continues under the same join id.
    template <OpenRecord T>
    T& GetOpenOrJoinEvent() {
        if (!GetOpenEvent<T>()) Store(std::make_unique<T>());
        return *GetOpenEvent<T>();
    }
    template <OpenRecord T>
    T& GetOpenOrJoinEventWithKey(int key) {
        if (!GetOpenEventWithKey<T>(key)) StoreWithKey(key, std::make_unique<T>());
        return *GetOpenEventWithKey<T>(key);
    }

    template <OpenRecord T>
    void CloseOpenEvent() {
        Close(typeid(T));
    }
    template <OpenRecord T>
    void CloseOpenEventWithKey(int key) {
        if (GetOpenEventWithKey<T>(key)) CloseWithKey(key);
    }
    void CloseAnyOpenEvents();

    void FlushSession();
    void AppSuspendHasBegun(bool suspend);
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { FlushSession(); }

    void SessionStartEvent();
    void SessionEndEvent();
    void TrySendPlayerInstallEvent();

private:
    OpenSchema* FindOpenEvent(std::type_index type);
    OpenSchema* FindOpenEventWithKey(int key);
    void Store(std::unique_ptr<OpenSchema> schema);
    void StoreWithKey(int key, std::unique_ptr<OpenSchema> schema);
    void Close(std::type_index type);
    void CloseWithKey(int key);

    static inline std::optional<std::string> SESSION_ID;
    static inline std::int64_t PREVIOUS_SESSION_START_TIME = 0;
    static inline std::int64_t PREVIOUS_SESSION_END_TIME = 0;

    std::vector<std::unique_ptr<BaseProvider>> m_providersList;
    std::map<std::type_index, std::unique_ptr<OpenSchema>> m_openSchemas;
    std::map<int, std::unique_ptr<OpenSchema>> m_openKeySchemas;
    int m_openSchemaKeyIndex = 0;
};

}  // namespace VNAnalytics::Analytics
