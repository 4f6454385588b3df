#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/utils/mono_singleton.h"
#include "engine/base/event.h"

namespace VNGameplay {

/// Named amounts, each kept in a preference of its own.
class ResourcesManager : public VNCore::Utils::MonoSingleton<ResourcesManager> {
public:
    static constexpr const char* PREFS_RESOURCE = "Resource_";

    using StringLongDelegate = engine::Event<const std::string&, std::int64_t>;

    /// Raised with the id and its value at registration and after every change.
    static inline StringLongDelegate ResourceValueChanged;

    void RegisterResource(const std::string& resourceId);
    /// 0 for an id that is not registered.
    std::int64_t GetResource(const std::string& resourceId) const;
    bool CanAfford(const std::string& resourceId, std::int64_t cost) const { return GetResource(resourceId) >= cost; }

    /// A change registers an id that was not yet, so that what it has stored is never lost.
    void Add(const std::string& resourceId, std::int64_t value);
    void OverrideValue(const std::string& resourceId, std::int64_t newValue);
    bool Purchase(const std::string& resourceId, std::int64_t cost);

private:
    std::int64_t Loaded(const std::string& resourceId);

    std::map<std::string, std::int64_t> m_resourcesValues;
};

}  // namespace VNGameplay
