/*
 * Passes calls on to the managers whose pointers the constructor stored, and keeps no other state.
 * Each method tests its handle first, so a missing manager leads to a fallback and not to a null
 * dereference. The fallback depends on the kind of call: reads give the caller's default or an
 * empty value, writes are dropped, the IDFA calls run their callback at once, and the connection
 * check lets play go on. New methods should choose their fallback with the same care, since
 * callers get no other sign that a manager is absent.
 */
#include "core/core_access.h"

#include "core/device/device_settings_manager.h"
#include "core/device/idfa_manager.h"
#include "core/device/local_push_notification.h"
#include "core/input/input_controller.h"
#include "core/network/network_settings_manager.h"
#include "core/save_data/save_data_manager.h"
#include "core/ui/core_ui.h"
#include "core/web/web_resources_manager.h"

namespace VNCore {

// Null is accepted for each manager, as the methods test the stored handle before they use it. The
// initialisers stand in the order in which the header declares the members, which is the order in
// which C++ runs them.
Arbor::CoreAccess::CoreAccess(SaveData::SaveDataManager* saveDataManager, Stats::UseStatsManager* useStatsManager,
                              Utils::DeviceSettingsManager* deviceSettingsManager,
                              Utils::LocalPushNotification* localPushNotification, UI::CoreUI* coreUI,
                              Network::NetworkSettingsManager* networkSettingsManager,
                              WebResources::WebResourcesManager* webResourcesManager,
                              Input::VNInputController* inputController, IDFA::VNIDFAManager* idfaManager)
    : m_saveDataManager(saveDataManager),
      m_useStatsManager(useStatsManager),
      m_deviceSettingsManager(deviceSettingsManager),
      m_localPushNotification(localPushNotification),
      m_coreUI(coreUI),
      m_networkSettingsManager(networkSettingsManager),
      m_webResourcesManager(webResourcesManager),
      m_inputController(inputController),
      m_idfaManager(idfaManager) {}

// The argument order changes on the way: callers give the default before the optional sub-key,
// while the manager takes the sub-key before the default. GetInt("a", 5, "b") becomes GetInt("a",
// "b", 5) on the manager, and plain 5 when there is none. The other typed getters swap their
// arguments in the same way.
int Arbor::CoreAccess::GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetInt(bucketKey, subKey, defaultValue) : defaultValue;
}

float Arbor::CoreAccess::GetFloat(std::string_view bucketKey, float defaultValue, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetFloat(bucketKey, subKey, defaultValue) : defaultValue;
}

// Without the manager the answer is defaultValue, which may be true. The yes-or-no queries on the
// cache, airplane mode and input have no such parameter and fall back to false.
bool Arbor::CoreAccess::GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetBool(bucketKey, subKey, defaultValue) : defaultValue;
}

std::int64_t Arbor::CoreAccess::GetLong(std::string_view bucketKey, std::int64_t defaultValue,
                                        std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetLong(bucketKey, subKey, defaultValue) : defaultValue;
}

// Has no way to say that there is no text: without the manager the caller gets its own default
// back, so that default must be usable as it is.
std::string Arbor::CoreAccess::GetText(std::string_view bucketKey, std::string defaultValue,
                                       std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetText(bucketKey, subKey, defaultValue) : defaultValue;
}

// A nullopt default stays nullopt when there is no manager, so a caller can tell that case from an
// empty string.
std::optional<std::string> Arbor::CoreAccess::GetString(std::string_view bucketKey,
                                                        std::optional<std::string> defaultValue,
                                                        std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetString(bucketKey, subKey, defaultValue) : defaultValue;
}

// Without the manager nothing is called on del, so a caller must not count on hearing from it.
void Arbor::CoreAccess::CacheResource(const std::string& url, const std::string& resourceId,
                                      WebResources::CacheDelegate* del) {
    if (m_webResourcesManager) m_webResourcesManager->CacheResource(url, resourceId, del);
}

std::optional<std::string> Arbor::CoreAccess::GetCachedResource(const std::string& url) {
    return m_webResourcesManager ? m_webResourcesManager->GetCachedResource(url) : std::nullopt;
}

// The second argument is fixed at false here and is not offered to callers.
bool Arbor::CoreAccess::IsResourceCached(const std::string& url) {
    return m_webResourcesManager && m_webResourcesManager->IsResourceCached(url, false);
}

void Arbor::CoreAccess::RefuseResource(const std::string& url, const std::string& why) {
    if (m_webResourcesManager) m_webResourcesManager->Refuse(url, why);
}

// Untyped half of GetList: the template in the header turns the result into a vector. The fallback
// is an empty List, so that the template has something to unpack in either case.
List Arbor::CoreAccess::GetSavedList(std::string_view bucketKey, std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetList(bucketKey, subKey) : List();
}

std::vector<std::string> Arbor::CoreAccess::SubKeysOf(std::string_view bucketKey) const {
    return m_saveDataManager ? m_saveDataManager->SubKeysOf(bucketKey) : std::vector<std::string>();
}

// Untyped half of GetDictionary, with an empty dictionary as the fallback for the same reason.
SaveData::TemplateDictionary Arbor::CoreAccess::GetSavedDictionary(std::string_view bucketKey,
                                                                   std::string_view subKey) const {
    return m_saveDataManager ? m_saveDataManager->GetDictionary(bucketKey, subKey) : SaveData::TemplateDictionary();
}

void Arbor::CoreAccess::SetInt(std::string_view bucketKey, int value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetInt(bucketKey, subKey, value);
}

void Arbor::CoreAccess::SetFloat(std::string_view bucketKey, float value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetFloat(bucketKey, subKey, value);
}

void Arbor::CoreAccess::SetBool(std::string_view bucketKey, bool value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetBool(bucketKey, subKey, value);
}

void Arbor::CoreAccess::SetLong(std::string_view bucketKey, std::int64_t value, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetLong(bucketKey, subKey, value);
}

// A nullopt value is handed on as it is and not turned into a deletion here; DeleteKey is the
// separate call for that.
void Arbor::CoreAccess::SetString(std::string_view bucketKey, const std::optional<std::string>& value,
                                  std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetString(bucketKey, subKey, value);
}

// The list is taken by value and moved on, so the temporary that SetList packs is not copied a
// second time on its way through this method.
void Arbor::CoreAccess::SetSavedList(std::string_view bucketKey, List list, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetList(bucketKey, subKey, std::move(list));
}

void Arbor::CoreAccess::SetSavedDictionary(std::string_view bucketKey, SaveData::TemplateDictionary dictionary,
                                           std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->SetDictionary(bucketKey, subKey, std::move(dictionary));
}

void Arbor::CoreAccess::DeleteKey(std::string_view bucketKey, std::string_view subKey) {
    if (m_saveDataManager) m_saveDataManager->DeleteKey(bucketKey, subKey);
}

void Arbor::CoreAccess::SaveBucketData() {
    if (m_saveDataManager) m_saveDataManager->Save();
}

// The settings are asked anew at each call and nothing is kept here, so a caller that needs one
// steady value has to store it.
std::optional<std::string> Arbor::CoreAccess::DeviceGetLanguageCode() const {
    if (!m_deviceSettingsManager) return std::nullopt;
    return m_deviceSettingsManager->Settings().GetLanguageCode();
}

std::optional<std::string> Arbor::CoreAccess::DeviceGetRegion() const {
    if (!m_deviceSettingsManager) return std::nullopt;
    return m_deviceSettingsManager->Settings().GetRegion();
}

// Returns nothing, so a caller cannot learn from it whether the manager was there to take the
// request.
void Arbor::CoreAccess::CreateLocalPushNotification(std::int64_t inMilliseconds, const std::string& title,
                                                    const std::string& messageBody, const std::string& cancelKey) {
    if (!m_localPushNotification) return;
    m_localPushNotification->SendLocalPushNotification(inMilliseconds, title, messageBody, cancelKey);
}

void Arbor::CoreAccess::ShowPopUpInfo(engine::Action closedCallback, const std::string& overrideBodyText) {
    if (m_coreUI) m_coreUI->ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
}

// Callers must test the result, which is null when there is no core UI.
engine::Canvas* Arbor::CoreAccess::GetCanvas() const {
    return m_coreUI ? m_coreUI->GetCanvas() : nullptr;
}

// With no manager there is no pop-up to wait for, so the callback runs here, before this method
// returns, and a flow that continues in it does not stall. The early return keeps the two paths
// apart: the callback is either run here or handed to the manager. It is tested first because the
// default argument is an empty Action.
void Arbor::CoreAccess::TryShowIDFAPopUp(const engine::Action& callback) {
    if (!m_idfaManager) {
        if (callback) callback();
        return;
    }
    m_idfaManager->TryShowIDFAPopUp(callback);
}

void Arbor::CoreAccess::TryShowIDFASoftPopUp(const engine::Action& callback) {
    if (!m_idfaManager) {
        if (callback) callback();
        return;
    }
    m_idfaManager->TryShowSoftIDFAPopUp(callback);
}

void Arbor::CoreAccess::TryShowIDFAHardPopUp(const engine::Action& callback) {
    if (!m_idfaManager) {
        if (callback) callback();
        return;
    }
    m_idfaManager->TryShowHardIDFAPopUp(callback);
}

// Keeps the same rule as the other three IDFA calls: an absent manager means that the callback
// runs at once, with no delay.
void Arbor::CoreAccess::TryShowIDFAUsingTimeBomb(const engine::Action& callback) {
    if (!m_idfaManager) {
        if (callback) callback();
        return;
    }
    m_idfaManager->TryShowUsingTimeDelay(callback);
}

// True means that play may go on. The test is inverted on purpose of the fallback: with a null
// handle the left side is already true, so CheckCanPlay is not called and closedCallback is not
// run. With a manager, its answer is the result and it receives the callback.
bool Arbor::CoreAccess::CheckForConnectionToPlay(engine::Action closedCallback) {
    return !m_networkSettingsManager || m_networkSettingsManager->CheckCanPlay(std::move(closedCallback));
}

// A null handle gives false, so false also covers the case in which the state could not be asked.
bool Arbor::CoreAccess::IsAirplaneMode() const {
    return m_networkSettingsManager && m_networkSettingsManager->IsInAirplaneMode();
}

// The && stops at a null handle, so without an input controller no press is reported for any
// finger. The index is passed on unchecked, here and in the two methods below.
bool Arbor::CoreAccess::GetMouseButtonDown(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButtonDown(fingerIndex);
}

bool Arbor::CoreAccess::GetMouseButtonUp(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButtonUp(fingerIndex);
}

bool Arbor::CoreAccess::GetMouseButton(int fingerIndex) const {
    return m_inputController && m_inputController->GetMouseButton(fingerIndex);
}

}  // namespace VNCore
