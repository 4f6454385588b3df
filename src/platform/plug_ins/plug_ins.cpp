#include "platform/plug_ins/plug_ins.h"

#include <dlfcn.h>
#include <unistd.h>

#include <string_view>
#include <tuple>

#include "platform/log.h"
#include "platform/plug_ins/gate/connection_gate.h"
#include "platform/plug_ins/web_page.h"
#include "platform/workers.h"

namespace platform {
namespace {

constexpr auto VIDEO = "video";
constexpr auto WEB_VIEW = "web-view";

}  // namespace

bool PlugIns::HasVideo() const {
    return access(PathOf(VIDEO).c_str(), R_OK) == 0;
}

bool PlugIns::HasWeb() const {
    return access(PathOf(WEB_VIEW).c_str(), R_OK) == 0;
}

// Two threads may both load it; they get the same module and the same interface.
VideoPlugIn* PlugIns::Video() {
    if (!m_video) m_video = static_cast<VideoPlugIn*>(Load(VIDEO));
    return m_video;
}

WebPlugIn* PlugIns::Web() {
    if (m_web) return m_web;
    m_web = static_cast<WebPlugIn*>(Load(WEB_VIEW));
    if (m_web && !m_gate) m_gate = ConnectionGate::Start();
    if (m_web && m_gate) m_web->RouteSitesThrough(m_gate->ProxyUrl());
    return m_web;
}

void PlugIns::PrepareWeb() {
    if (!HasWeb()) return;
    // Only ahead of time: without a thread, Web loads it when it is first needed.
    std::ignore = Workers::Start("loading the web module ahead", [path = PathOf(WEB_VIEW)] {
        // Loaded again by Web, which then finds it in place; a module is never unloaded.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (auto* prepare = module ? reinterpret_cast<void (*)()>(dlsym(module, "ParadePlugInPrepare")) : nullptr) {
            prepare();
        }
    });
}

void PlugIns::PrepareVideo() {
    if (HasVideo()) std::ignore = Workers::Start("loading the video module ahead", [this] { Video(); });
}

std::string PlugIns::PathOf(const char* name) const {
    return fmt::format("{}/parade-{}.so", m_folder, name);
}

void* PlugIns::Load(const char* name) const {
    void* module = dlopen(PathOf(name).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "ParadePlugIn") : nullptr;
    std::atomic<bool>& hasTold = std::string_view(name) == VIDEO ? m_hasToldOfVideo : m_hasToldOfWeb;
    if (!entry) {
        if (!hasTold.exchange(true)) Log::Warning("the {} plug-in is missing: {}", name, dlerror());
        return nullptr;
    }
    void* plugIn = reinterpret_cast<void* (*)()>(entry)();
    if (!plugIn && !hasTold.exchange(true)) Log::Warning("the {} plug-in cannot start", name);
    return plugIn;
}

}  // namespace platform
