#pragma once

#include "engine/base/event.h"
#include "platform/sdks/mediation_sdk.h"

/// Receives the mediation SDK's notices and passes them on as events.
struct MoPubManager {
    using Notice = platform::MediationSdk::Notice;

    /// An interstitial or a rewarded video has loaded, with the impression that showing it will make.
    static inline engine::Event<const platform::ImpressionData&> OnVornelIntLoaded;
    static inline engine::Event<const platform::ImpressionData&> OnVornelRVLoaded;

    /// The event of one kind of notice.
    static engine::Event<const Notice&>& On(Notice::Kind kind);
    static void Receive(const Notice& notice);

    /// `argsJson` is a JSON array of texts whose first is the impression's JSON. Anything else raises nothing.
    static void EmitVornelIntLoadedEvent(const std::string& argsJson);
    static void EmitVornelRVLoadedEvent(const std::string& argsJson);
};
