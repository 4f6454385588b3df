#pragma once

namespace platform {

/// Whether the device has a way to the internet. Cheap enough to ask every frame. Main thread only.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool IsReachable() = 0;
};

/// Says what it was told: for a backend on this machine, and for tools and tests.
class FixedReachability final : public Reachability {
public:
    bool IsReachable() override { return m_reachable; }
    void SetReachable(bool reachable) { m_reachable = reachable; }

private:
    bool m_reachable = true;
};

}  // namespace platform
