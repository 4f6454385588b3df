#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace platform {

class ConnectionGate;
class VideoPlugIn;
class WebPlugIn;

/// The parts that are too heavy to link: each is a shared module, loaded when it is first asked for and never unloaded.
/// A module exports `void* ParadePlugIn()`, which gives its interface, or null when it cannot work here, and may export
/// `void ParadePlugInPrepare()`, which does on any thread what can be done ahead of it.
class PlugIns {
public:
    explicit PlugIns(std::string folder) : m_folder(std::move(folder)) {}

    /// Whether the module was built. Neither loads it.
    bool HasVideo() const;
    bool HasWeb() const;

    /// Null when it cannot be loaded. Safe on any thread.
    VideoPlugIn* Video();
    /// Null when it cannot be loaded. Its sites go through a ConnectionGate, or open no page. Main thread only.
    WebPlugIn* Web();
    /// Loads the web module's libraries on a worker and does there what of its start needs no main thread, so that the
    /// first page holds up no frame for it. Does nothing when the module was not built.
    void PrepareWeb();
    /// Loads the video module on a worker, so that the first video's opening holds the dynamic loader for no frame.
    /// Does nothing when the module was not built.
    void PrepareVideo();
    /// Null unless Web has loaded it.
    WebPlugIn* LoadedWeb() const { return m_web; }

private:
    std::string PathOf(const char* name) const;
    void* Load(const char* name) const;

    std::string m_folder;
    std::atomic<VideoPlugIn*> m_video = nullptr;
    WebPlugIn* m_web = nullptr;
    std::shared_ptr<ConnectionGate> m_gate;
    /// Each use asks again for a module that is missing or cannot start, but only the first failure is told of.
    mutable std::atomic<bool> m_hasToldOfVideo = false;
    mutable std::atomic<bool> m_hasToldOfWeb = false;
};

}  // namespace platform
