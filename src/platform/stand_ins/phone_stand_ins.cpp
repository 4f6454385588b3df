/*
 * Gives a desktop run working phone services, which write the requests made of them to the CallLog
 * and answer at once or through a posted completion. A storage permission request goes from the
 * device plugin to the registered Permissions service, which adds it to a shared set later. The
 * plugin looks up Device and Permissions at each call, so both must be provided before it is
 * asked.
 */
#include "platform/stand_ins/phone_stand_ins.h"

#include <set>

#include "platform/completions.h"
#include "platform/device.h"
#include "platform/phone/device_plugin.h"
#include "platform/phone/haptics.h"
#include "platform/phone/native_messages.h"
#include "platform/phone/notifications.h"
#include "platform/phone/permissions.h"
#include "platform/service.h"
#include "platform/stand_ins/call_log.h"

namespace platform {
namespace {

class StandInHaptics final : public Haptics {
public:
    void PerformKeyFeedback() override { CallLog::Record("Haptics", "PerformKeyFeedback"); }
};

class StandInNotifications final : public Notifications {
public:
    int Schedule(const Notification& notification) override {
        // The id is raised while the arguments are built, so the logged id and the returned one
        // agree. The first notification gets 1.
        CallLog::Record("Notifications", "Schedule",
                        {{"id", ++m_lastId},
                         {"delaySeconds", notification.delaySeconds},
                         {"title", notification.title},
                         {"body", notification.body},
                         {"silent", notification.silent}});
        return m_lastId;
    }
    void Cancel(int id) override { CallLog::Record("Notifications", "Cancel", {{"id", id}}); }
    void CancelAll() override { CallLog::Record("Notifications", "CancelAll"); }

private:
    int m_lastId = 0;
};

/// Plays a player who allows whatever is asked, a frame later.
class StandInPermissions final : public Permissions {
public:
    // Still false straight after Request: the answer changes only once the posted completion has
    // run.
    bool IsGranted(const std::string& permission) const override { return m_granted->contains(permission); }
    void Request(const std::string& permission) override {
        CallLog::Record("Permissions", "Request", {{"permission", permission}});
        Completions::Post([granted = m_granted, permission] { granted->insert(permission); });
    }

private:
    std::shared_ptr<std::set<std::string>> m_granted = std::make_shared<std::set<std::string>>();
};

/// Answers from the desktop's locale, with one keyboard in its language.
class StandInDevicePlugin final : public DevicePlugin {
public:
    std::string GetLanguageCode() const override {
        const Device& device = Service<Device>();
        // Language "en" with region "US" gives "en-US"; without a region it is "en" alone, with no
        // trailing dash.
        return device.region.empty() ? device.language : device.language + "-" + device.region;
    }
    std::string GetCountry() const override { return Service<Device>().region; }
    int GetNumKeyboards() const override { return 1; }
    // Index 0 is the one keyboard that GetNumKeyboards promises; other indices give an empty text
    // instead of failing.
    std::string GetKeyboardLanguage(int index) const override { return index == 0 ? GetLanguageCode() : ""; }

    bool CheckWriteExternalPermission() const override {
        return Service<Permissions>().IsGranted(Permissions::WRITE_EXTERNAL_STORAGE);
    }
    void RequestWriteExternalStoragePermission(const std::string& title, const std::string& body,
                                               const std::string& okay) override {
        CallLog::Record("DevicePlugin", "RequestWriteExternalStoragePermission",
                        {{"title", title}, {"body", body}, {"okay", okay}});
        Service<Permissions>().Request(Permissions::WRITE_EXTERNAL_STORAGE);
    }
};

/// Sends the two notices that every launch begins with.
class StandInAppBroadcast final : public AppBroadcast {
public:
    void Start() override {
        CallLog::Record("AppBroadcast", "Start");
        // The launch notice is sent ahead of the active one, so a receiver that sets itself up on
        // the first is ready for the second.
        NativeMessages::Send(RECEIVER, "_BroadcastUIApplicationDidFinishLaunchingNotification");
        NativeMessages::Send(RECEIVER, "_BroadcastUIApplicationDidBecomeActiveNotification");
    }
};

}  // namespace

void ProvidePhoneStandIns() {
    Provide<Haptics>(std::make_shared<StandInHaptics>());
    Provide<Notifications>(std::make_shared<StandInNotifications>());
    Provide<Permissions>(std::make_shared<StandInPermissions>());
    Provide<DevicePlugin>(std::make_shared<StandInDevicePlugin>());
    Provide<AppBroadcast>(std::make_shared<StandInAppBroadcast>());
}

}  // namespace platform
