/*
 * Checks when the privacy question is asked, how the answer is stored and sent to the backend, and
 * what it allows. A test runs one or more launches that share stored data, so an answer given in
 * one can be looked for in the next. Within a launch the pop-up's controls are pressed, and the
 * effect is read from the requests received, the SDK calls and m_canTrack, which holds the last
 * tracking permission announced.
 */
#include "analytics/analytics_test.h"
#include "analytics/consent/gdpr_events.h"
#include "analytics/consent/stored_consent.h"
#include "analytics/gdpr_access.h"
#include "backend/records/gdpr_consent_record.h"
#include "drive/drive.h"
#include "engine/assets/resources.h"

namespace test {
namespace {

using namespace testing;
using drive::Look;
using VNGDPR::GDPR::GDPREvents;
using VNGDPR::GDPR::StoredConsent;

constexpr auto VERSION = "1";

bool IsAsking() {
    return Look::Now().HasPopUp("PopUpGDPR");
}

class Consent : public AnalyticsRestartTest {
protected:
    Consent() {
        m_setup.device.region = "DE";
        GDPREvents::GDPRCanTrackEvent.Subscribe([this](bool canTrack) { m_canTrack = canTrack; });
    }

    // The order is fixed: the agree control does not exist until the tick is set, and closing
    // comes last, after the page that agreeing opens.
    void Agree() {
        Driver().Press("PopUpGDPR.OnTickPressed");
        Driver().Press("PopUpGDPR.OnAgreePressed");
        Driver().Press("PopUpGDPR.OnClosedPopUpPressed");
        Step(1);
    }

    /// The answers to the question that the backend has received.
    static Texts AnswersSent() {
        Texts answers;
        for (const List& list : ListsSentTo("gdpr/consent", "consent_list")) {
            // Looks at the first entry of a request and passes over answers to another version. An
            // empty list would throw at at(0).
            if (TextOf(list.at(0), "consent_id") == VERSION) answers.push_back(TextOf(list.at(0), "status"));
        }
        return answers;
    }

    std::optional<bool> m_canTrack;
};

TEST_F(Consent, IsAskedAfterTheLoadingScreenOnceAndOkWaitsForTheTick) {
    LaunchFramework([&] {
        StepFrames(2);
        EXPECT_FALSE(IsAsking());
        FinishLoading();
        Step(1);
        ASSERT_TRUE(IsAsking());
        EXPECT_THAT(m_canTrack, Optional(false));

        // The tick is a toggle. The first pass finds no agree control and sets the tick, the
        // second finds the control and clears the tick, so it is gone again below. Agree then
        // presses a third time and can go on.
        for (const bool ticked : {false, true}) {
            EXPECT_EQ(Look::Now().FindControl("PopUpGDPR.OnAgreePressed") != nullptr, ticked);
            Driver().Press("PopUpGDPR.OnTickPressed");
        }
        EXPECT_EQ(Look::Now().FindControl("PopUpGDPR.OnAgreePressed"), nullptr);

        Agree();
        EXPECT_FALSE(IsAsking());
        EXPECT_THAT(m_canTrack, Optional(true));
        EXPECT_EQ(AnswersSent().back(), "consented");
        EXPECT_EQ(TextOf(Records("player_popup").back(), "app_action_context"), "Agree");
        EXPECT_FALSE(platform::CallLog::Find("UsageAnalytics").back().args.at("limitUserTracking").As<bool>());
    });
    Launch([&] {
        BootAndSettle();
        EXPECT_FALSE(IsAsking());
        EXPECT_THAT(m_canTrack, Optional(true));
        EXPECT_THAT(AnswersSent(), IsEmpty());
    });
}

TEST_F(Consent, GivenOfflineReachesTheBackendAfterARestart) {
    Launch([&] {
        TakeBackendDown();
        BootAndSettle();
        Agree();
    });
    Launch([&] {
        BootAndSettle();
        EXPECT_FALSE(IsAsking());
        EXPECT_THAT(AnswersSent(), AllOf(Not(IsEmpty()), Each("consented")));
    });
}

TEST_F(Consent, GivenOfflineByAKnownPlayerReplacesWhatTheBackendHeld) {
    // An online launch without an answer makes the player known to the backend before the consent
    // is given offline.
    Launch([&] { BootAndSettle(); });
    Launch([&] {
        TakeBackendDown();
        BootAndSettle();
        Agree();
        Step(60);
    });
    Launch([&] {
        BootAndSettle();
        EXPECT_THAT(AnswersSent(), Contains("consented"));
    });
    // The launch before delivered the consent, so this one has nothing left to send.
    Launch([&] {
        BootAndSettle();
        EXPECT_THAT(AnswersSent(), IsEmpty());
    });
}

TEST_F(Consent, RefusedStopsAttributionAndANewVersionAsksAgainWithAllItsLinks) {
    Launch([&] {
        BootAndSettle();
        Driver().Press("PopUpGDPR.OnNoThanksPressed");
        Step(1);
        EXPECT_FALSE(IsAsking());
        EXPECT_TRUE(Arbor::GDPR()->HasAnsweredGDPR());
        EXPECT_FALSE(Arbor::GDPR()->HasGivenConsent());
        EXPECT_THAT(platform::CallLog::Find("AttributionSdk", "Stop"), Not(IsEmpty()));
    });
    Launch([&] {
        BootAndSettle();
        EXPECT_FALSE(IsAsking());
        EXPECT_THAT(platform::CallLog::Find("AttributionSdk", "Start"), IsEmpty());
    });
    Launch([&] {
        // Version 2 brings the question back although version 1 was refused. Just one of the two
        // body entries has a link, and that is the one opened.
        engine::Resources::Add("Configs/GDPRData.json", R"({"version": "2", "titleKey": "GDPR.Title",
            "revokeConsentAndroidKey": "GDPR.AndroidRevokeConsent", "bodyLinks": [{"bodyKey": "GDPR.BodyAlt"},
            {"bodyKey": "GDPR.OneTapMainBody2", "linkKey": "GDPR.OneTapLearnMore", "link": "https://second.test/"}]})");
        BootAndSettle(R"({"gdpr": {"allowNoConsent": false}})");
        EXPECT_EQ(Look::Now().FindControl("PopUpGDPR.OnNoThanksPressed"), nullptr);
        Driver().Press("PopUpGDPR.OnLinkPressed");
        Step(1);
        EXPECT_THAT(CallArguments("UrlOpener", "Open", "url"), ElementsAre("https://second.test/"));
        EXPECT_THAT(Look::Now().popups, SizeIs(1));

        // Agree is not used here, because it would close the page on withdrawing consent whose
        // texts are checked next.
        Driver().Press("PopUpGDPR.OnTickPressed");
        Driver().Press("PopUpGDPR.OnAgreePressed");
        EXPECT_THAT(Look::Now().texts, ElementsAre("Your privacy", HasSubstr("withdraw"), "Continue"));
    });
}

TEST_F(Consent, DependsOnTheRegionAndTheSettings) {
    // No case answers the question, so none leaves an answer for the next. The region is matched
    // without regard to case, and an empty one is treated like a listed country. Turning the
    // question off in "DE" does not permit tracking, while "US" permits it without asking. With 99
    // boots required, the sixth launch is far too early.
    const struct {
        const char* region;
        const char* settings;
        bool asksAtOnce;
        bool asksAtResume;
        bool canTrack;
    } cases[] = {
        {"de", "{}", true, true, false},
        {"", "{}", true, true, false},
        {"US", "{}", false, false, true},
        {"US", R"({"gdpr": {"euCountries": ["US"]}})", true, true, false},
        {"DE", R"({"gdpr": {"enabled": false}})", false, false, false},
        {"DE", R"({"gdpr": {"bootsRequired": 99}})", false, false, false},
        {"DE", R"({"idfaSettings": {"delayGDPRshow": true}})", false, true, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.region) + expected.settings);
        m_setup.device.region = expected.region;
        Launch([&] {
            BootAndSettle(expected.settings);
            EXPECT_EQ(IsAsking(), expected.asksAtOnce);
            Pause();
            Resume();
            Step(1);
            EXPECT_EQ(IsAsking(), expected.asksAtResume);
            EXPECT_THAT(m_canTrack, Optional(expected.canTrack));
        });
    }
}

TEST_F(Consent, DoesNotAllowTrackingOfADeviceThatOptedOut) {
    m_setup.config = R"({"analytics": {"standInOptsOutOfTracking": true}})";
    Start();
    BootAndSettle();
    Agree();
    // Consent and permission differ here: the player's yes is kept, but the device's opt-out still
    // forbids tracking.
    EXPECT_TRUE(Arbor::GDPR()->HasGivenConsent());
    EXPECT_THAT(m_canTrack, Optional(false));
}

TEST_F(Consent, IsReconciledWithTheBackendsRecord) {
    Start();
    BootAndSettle();
    constexpr std::int64_t AGREED_AT = 5000;
    // The local yes dates from 5000. A missing record or a refusal from 4999 is older news, so the
    // yes is sent again. A refusal from exactly 5000 changes nothing and sends nothing.
    // "admin_revoked" wins whatever its time: even at 1 it takes the consent away.
    const struct {
        const char* consents;
        bool sends;
        bool staysAgreed;
    } cases[] = {
        {"null", true, true},
        {R"([{"consent_id": "1", "status": "consented", "device_time": 1}])", false, true},
        {R"([{"consent_id": "1", "status": "refused", "device_time": 4999}])", true, true},
        {R"([{"consent_id": "1", "status": "refused", "device_time": 5000}])", false, true},
        {R"([{"consent_id": "1", "status": "admin_revoked", "device_time": 1}])", false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.consents);
        StoredConsent::Save(VERSION, true, AGREED_AT);
        // The list of answers grows over the cases, so a new one shows as a larger size than
        // before.
        const std::size_t before = AnswersSent().size();
        const auto record = std::make_shared<VNServer::Requests::GDPRConsentRecord>();
        record->ParseResponse({{"consents", VNServer::Json::Decode(expected.consents).value()}});
        Arbor::GDPR()->SetConsentRecord(record);
        Step(1);
        EXPECT_EQ(AnswersSent().size() > before, expected.sends);
        EXPECT_EQ(Arbor::GDPR()->HasGivenConsent(), expected.staysAgreed);
        EXPECT_THAT(m_canTrack, Optional(expected.staysAgreed));
    }
}

}  // namespace
}  // namespace test
