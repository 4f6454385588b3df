/*
 * Holds named amounts in a map that fills from the preferences as ids are first used. Add and
 * Purchase fetch the current amount through Loaded and hand the result to OverrideValue, which
 * writes the preference, then the map, then tells the listeners.
 */
#include "gameplay_kit/wallet/resources_manager.h"

#include "engine/base/saturate.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/helpers/player_prefs_extension.h"

namespace VNGameplay {

PARADE_COMPONENT(ResourcesManager);

void ResourcesManager::RegisterResource(const std::string& resourceId) {
    ResourceValueChanged.Send(resourceId, Loaded(resourceId));
}

std::int64_t ResourcesManager::GetResource(const std::string& resourceId) const {
    // Being const, this reads only the map and loads nothing, so a stored amount stays unseen
    // until its id is registered or changed.
    const auto found = m_resourcesValues.find(resourceId);
    return found == m_resourcesValues.end() ? 0 : found->second;
}

void ResourcesManager::Add(const std::string& resourceId, std::int64_t value) {
    OverrideValue(resourceId, engine::SaturatingAdd(Loaded(resourceId), value));
}

void ResourcesManager::OverrideValue(const std::string& resourceId, std::int64_t newValue) {
    PlayerPrefsExtension::SetLong(PREFS_RESOURCE + resourceId, newValue);
    // Updated before the event, so a listener calling GetResource gets the new amount.
    m_resourcesValues[resourceId] = newValue;
    ResourceValueChanged.Send(resourceId, newValue);
}

bool ResourcesManager::Purchase(const std::string& resourceId, std::int64_t cost) {
    const std::int64_t current = Loaded(resourceId);
    // An exact match is enough: 5 pays for 5 and leaves 0. A refusal writes nothing and raises no
    // event.
    if (current < cost) return false;
    OverrideValue(resourceId, engine::SaturatingSubtract(current, cost));
    return true;
}

std::int64_t ResourcesManager::Loaded(const std::string& resourceId) {
    // One lookup both finds and inserts, and `isNew` limits the reading of the preference to the
    // first use.
    const auto [entry, isNew] = m_resourcesValues.try_emplace(resourceId);
    if (isNew) entry->second = PlayerPrefsExtension::GetLong(PREFS_RESOURCE + resourceId, 0);
    return entry->second;
}

}  // namespace VNGameplay
