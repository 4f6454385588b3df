#pragma once

#include "ads/ad_events.h"
#include "ads/ads_access.h"
#include "core/core_test.h"
#include "core/input/vn_input.h"
#include "core/vornel.h"
#include "platform/stand_ins/call_log.h"
#include "support/settings_overlay.h"
#include "support/stand_in_ads.h"

namespace test {

using drive::Look;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using VNAds::Ads::AdEvents;
using VNCore::Arbor;

/// The framework over the stand-in SDK, without start delays or cool-downs. `m_heard` is what the ad events and the
/// requests' callbacks have told, in order.
class AdsTest : public CoreTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        CoreTest::SetUp();
        OverlaySettings(R"({"adSettings": {"firstTimeInterstitialStartDelay": 0, "interstitialStartDelay": 0,
            "interstitialGlobalCoolDown": 0, "rewardAdInterstitialCooldown": 0,
            "interstitialLocationSettings": [{"location": "here", "canShow": true, "cooldown": 0}]}})");
        Hear(AdEvents::AdStartedShow, "started");
        Hear(AdEvents::AdShown, "shown");
        Hear(AdEvents::AdFailedShow, "failed");
        Hear(AdEvents::InterstitialAdShown, "interstitial shown");
        Hear(AdEvents::RewardAdShown, "video shown");
    }

    /// Until the first loads have ended.
    void BootWith(std::string_view settings = "{}", const std::string& frameworkChanges = {}) {
        // Laid before Boot, so that the framework starts with the test's own changes on top of
        // those from SetUp.
        OverlaySettings(settings);
        Boot(frameworkChanges);
        FinishLoading();
        Step(0.5);
    }

    void AskForInterstitial(const std::string& location = "here") {
        Vornel::ShowInterstitialAd(location, [this] { m_heard.emplace_back("callback"); });
    }

    void AskForVideo() {
        Arbor::Ads()->ShowRewardAd("bonus", [this](VNAds::Ads::VideoResult result) {
            // Indexed by the enum's value, so the names must stand in the order of VideoResult.
            constexpr const char* NAMES[] = {"Failed", "FailedNoInternet", "Skipped", "Finished"};
            m_heard.emplace_back(NAMES[static_cast<int>(result)]);
        });
    }

    // Empties the list as well, so the next call tells only what came after this one.
    Texts TakeHeard() { return std::exchange(m_heard, {}); }

    static std::size_t SdkCalls(std::string_view call) { return platform::CallLog::Find("MediationSdk", call).size(); }

    /// The whole seconds from now to the next such call to the SDK, and between those that follow.
    std::vector<long> SecondsBetween(std::string_view call, std::size_t count) {
        std::vector<long> gaps;
        while (gaps.size() < count) {
            const double start = Clock().RealSeconds();
            // Counted anew for each gap, so calls made before this point do not end the wait.
            const std::size_t before = SdkCalls(call);
            // When no call comes within the limit, the list stays shorter than count and the
            // caller's comparison fails instead of hanging.
            if (!StepUntil([&] { return SdkCalls(call) > before; }, 100)) break;
            // Rounded, because time moves in frames: a gap of 5.02 seconds counts as 5.
            gaps.push_back(std::lround(Clock().RealSeconds() - start));
        }
        return gaps;
    }

    static VNCore::Value Member(const std::string& json, std::string_view key) {
        return std::get<VNCore::Table>(VNCore::Utils::JsonSerializer::JsonDecode(json).Content()).Get(key);
    }

    /// One member of each record with that event name.
    VNCore::List Recorded(const std::string& eventName, std::string_view key) const {
        VNCore::List values;
        // The added quotes match the name as a whole JSON string, so "ad_banner" does not find a
        // longer name that merely contains it.
        for (const std::string& record : Records('"' + eventName + '"')) values.push_back(Member(record, key));
        return values;
    }

private:
    template <class... Args>
    void Hear(engine::Event<Args...>& event, const char* name) {
        // Subscribed for m_lifetime, since the callback writes to this fixture.
        event.Subscribe(&m_lifetime, [this, name](Args...) { m_heard.emplace_back(name); });
    }

    Texts m_heard;
    // Declared after m_heard and therefore destroyed before it.
    engine::Tracked m_lifetime;
};

}  // namespace test
