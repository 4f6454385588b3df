/*
 * Declares one access point through which other code reaches save data, device settings, pop-ups,
 * network state, input and cached web files. Typed collections are handled in two steps: the
 * public templates pack or unpack, and private untyped methods talk to the save manager. Single
 * values skip that step and go straight to the manager. The object's state is a set of handles,
 * filled by the constructor and not reassigned by the code here.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/arbor.h"
#include "core/save_data/saved_collections.h"
#include "core/stats/use_stats_manager.h"
#include "engine/base/handle.h"

namespace engine {
// A declaration is enough, because this header uses the type just for a returned pointer. Code
// that calls methods on the canvas needs its full definition.
class Canvas;
}

namespace VNCore {

namespace IDFA {
// This and the declarations below serve for pointers and handle arguments. The source file
// includes the managers' own headers, since it calls their methods.
class VNIDFAManager;
}
namespace Input {
class VNInputController;
}
namespace Network {
class NetworkSettingsManager;
}
namespace UI {
class CoreUI;
}
namespace Utils {
class DeviceSettingsManager;
class LocalPushNotification;
}  // namespace Utils
namespace WebResources {
class CacheDelegate;
class WebResourcesManager;
}  // namespace WebResources

/// Save data, use statistics, the device, the core canvas and input. Without the module behind it, an operation gives
/// its default or does nothing.
class Arbor::CoreAccess {
public:
    // The parameters have distinct pointer types, so swapping two non-null managers does not
    // compile, but nullptr fits in every place and its position must be checked by eye.
    CoreAccess(SaveData::SaveDataManager* saveDataManager, Stats::UseStatsManager* useStatsManager,
               Utils::DeviceSettingsManager* deviceSettingsManager, Utils::LocalPushNotification* localPushNotification,
               UI::CoreUI* coreUI, Network::NetworkSettingsManager* networkSettingsManager,
               WebResources::WebResourcesManager* webResourcesManager, Input::VNInputController* inputController,
               IDFA::VNIDFAManager* idfaManager);

    // Gives out the manager itself instead of wrapping its methods, so here the null test is left
    // to the caller.
    Stats::UseStatsManager* GetUseStats() const { return m_useStatsManager.Get(); }

    // The default comes before the sub-key in the getters, and the value before it in the setters.
    // An omitted sub-key is handed on as an empty view.
    int GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey = {}) const;
    float GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey = {}) const;
    bool GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey = {}) const;
    std::int64_t GetLong(std::string_view bucketKey, std::int64_t defaultValue, std::string_view subKey = {}) const;
    // With two arguments the second is the default and not the sub-key: GetString("a", "b") reads
    // bucket "a" with an empty sub-key and has "b" as its fallback. To name a sub-key, give all
    // three.
    std::optional<std::string> GetString(std::string_view bucketKey, std::optional<std::string> defaultValue,
                                         std::string_view subKey = {}) const;

    /// For an entry that is always a text.
    std::string GetText(std::string_view bucketKey, std::string defaultValue, std::string_view subKey = {}) const;

    void SetInt(std::string_view bucketKey, int value, std::string_view subKey = {});
    void SetFloat(std::string_view bucketKey, float value, std::string_view subKey = {});
    void SetBool(std::string_view bucketKey, bool value, std::string_view subKey = {});
    void SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey = {});
    // Here too the second argument is the value: SetString("a", "b") stores "b" under bucket "a",
    // whereas DeleteKey("a", "b") takes "b" as the sub-key.
    void SetString(std::string_view bucketKey, const std::optional<std::string>& value, std::string_view subKey = {});

    // T appears in no parameter, so the caller must name it, as in GetList<int>("a"). Without a
    // save manager, UnpackList receives an empty List.
    template <class T>
    std::vector<T> GetList(std::string_view bucketKey, std::string_view subKey = {}) const {
        return SaveData::UnpackList<T>(GetSavedList(bucketKey, subKey));
    }
    // T is deduced from the vector. It should be the type that GetList is later called with, as
    // nothing here records it. Packing comes first, so its cost is paid even when there is no
    // manager to store the result.
    template <class T>
    void SetList(std::string_view bucketKey, const std::vector<T>& list, std::string_view subKey = {}) {
        SetSavedList(bucketKey, SaveData::PackList(list), subKey);
    }
    // Both types must be named, as in GetDictionary<int, float>("a"). The result is a std::map, so
    // iteration follows the keys' order and not the order in which entries were added.
    template <class Key, class T>
    std::map<Key, T> GetDictionary(std::string_view bucketKey, std::string_view subKey = {}) const {
        return SaveData::UnpackDictionary<Key, T>(GetSavedDictionary(bucketKey, subKey));
    }
    // Both types are deduced from the map. The whole map is packed and passed on in one call, so
    // changing one entry means reading the dictionary, editing the copy and setting it again.
    template <class Key, class T>
    void SetDictionary(std::string_view bucketKey, const std::map<Key, T>& dictionary, std::string_view subKey = {}) {
        SetSavedDictionary(bucketKey, SaveData::PackDictionary(dictionary), subKey);
    }

    void DeleteKey(std::string_view bucketKey, std::string_view subKey = {});
    /// The sub-keys under which `bucketKey` has an entry.
    std::vector<std::string> SubKeysOf(std::string_view bucketKey) const;
    /// Writes the changed buckets and flushes the preference store.
    void SaveBucketData();

    /// Such as "en" or "en_GB".
    std::optional<std::string> DeviceGetLanguageCode() const;
    std::optional<std::string> DeviceGetRegion() const;
    void CreateLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                     const std::string& messageBody, const std::string& cancelKey = {});

    /// An empty text keeps the pop-up's own, which says that there is no connection.
    void ShowPopUpInfo(engine::Action closedCallback = {}, const std::string& overrideBodyText = {});
    // Null when there is no core UI.
    engine::Canvas* GetCanvas() const;

    // In all four calls the callback may run before the call returns, so whatever it uses must be
    // ready beforehand.
    void TryShowIDFAPopUp(const engine::Action& callback = {});
    void TryShowIDFASoftPopUp(const engine::Action& callback = {});
    void TryShowIDFAHardPopUp(const engine::Action& callback = {});
    void TryShowIDFAUsingTimeBomb(const engine::Action& callback = {});

    // False means that play should not start now.
    bool CheckForConnectionToPlay(engine::Action closedCallback = {});
    bool IsAirplaneMode() const;

    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;

    /// Files of the content server, kept on the device; each url is a path on that server.
    void CacheResource(const std::string& url, const std::string& resourceId, WebResources::CacheDelegate* del);
    std::optional<std::string> GetCachedResource(const std::string& url);
    bool IsResourceCached(const std::string& url);
    /// For a file that cannot be shown: it goes from the cache, and is not fetched again in this run.
    void RefuseResource(const std::string& url, const std::string& why);

private:
    // These four are not templates, so their bodies can stay in the source file, where the save
    // manager's header is included. The public templates above reach the manager only through
    // them.
    List GetSavedList(std::string_view bucketKey, std::string_view subKey) const;
    void SetSavedList(std::string_view bucketKey, List list, std::string_view subKey);
    SaveData::TemplateDictionary GetSavedDictionary(std::string_view bucketKey, std::string_view subKey) const;
    void SetSavedDictionary(std::string_view bucketKey, SaveData::TemplateDictionary dictionary,
                            std::string_view subKey);

    // Any of these can be null. Test a handle before using it in a new method, as the present ones
    // do.
    engine::Handle<SaveData::SaveDataManager> m_saveDataManager;
    engine::Handle<Stats::UseStatsManager> m_useStatsManager;
    engine::Handle<Utils::DeviceSettingsManager> m_deviceSettingsManager;
    engine::Handle<Utils::LocalPushNotification> m_localPushNotification;
    engine::Handle<UI::CoreUI> m_coreUI;
    engine::Handle<Network::NetworkSettingsManager> m_networkSettingsManager;
    engine::Handle<WebResources::WebResourcesManager> m_webResourcesManager;
    engine::Handle<Input::VNInputController> m_inputController;
    engine::Handle<IDFA::VNIDFAManager> m_idfaManager;
};

}  // namespace VNCore
