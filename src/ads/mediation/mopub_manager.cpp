/*
 * Turns the notices of the mediation SDK into events. Each notice goes out under its kind, and one
 * that carries a loaded ad's data first raises the matching impression event.
 */
#include "ads/mediation/mopub_manager.h"

#include "core/utils/json_serializer.h"
#include "engine/base/strings.h"
#include "platform/service.h"

using engine::ReplaceAll;
using platform::ImpressionData;

namespace {

void EmitLoaded(const engine::Event<const ImpressionData&>& event, const std::string& argsJson) {
    auto& sdk = platform::Service<platform::MediationSdk>();
    // Only the log line has its doubled braces halved; the decoding works on the unchanged text.
    sdk.Log("Ad loaded argsJson " + ReplaceAll(ReplaceAll(argsJson, "{{", "{"), "}}", "}"));

    const VNCore::Value decoded = VNCore::Utils::JsonSerializer::JsonDecode(argsJson);
    const auto* args = decoded.As<VNCore::List>();
    const auto* json = args && !args->empty() ? args->front().As<std::string>() : nullptr;
    if (!json) return;
    if (const auto impression = sdk.ParseImpression(*json)) event.Send(*impression);
}

}  // namespace

engine::Event<const MoPubManager::Notice&>& MoPubManager::On(Notice::Kind kind) {
    // A kind's event is created on first use. std::map doesn't move its nodes, so a returned
    // reference stays valid as kinds are added.
    static std::map<Notice::Kind, engine::Event<const Notice&>> s_events;
    return s_events[kind];
}

void MoPubManager::Receive(const Notice& notice) {
    // The impression is sent before the notice that announced it.
    if (notice.kind == Notice::Kind::INTERSTITIAL_DATA_LOADED) EmitVornelIntLoadedEvent(notice.text);
    if (notice.kind == Notice::Kind::VIDEO_DATA_LOADED) EmitVornelRVLoadedEvent(notice.text);
    On(notice.kind).Send(notice);
}

void MoPubManager::EmitVornelIntLoadedEvent(const std::string& argsJson) {
    EmitLoaded(OnVornelIntLoaded, argsJson);
}

void MoPubManager::EmitVornelRVLoadedEvent(const std::string& argsJson) {
    EmitLoaded(OnVornelRVLoaded, argsJson);
}
