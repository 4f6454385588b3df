/*
 * Checks how a client comes by its player, keeps the id and key of that player from one start to
 * the next, and what it sends about the player afterwards. The tests let the framework run against
 * a local backend, step time forward, and then look at the server's state, the stored files, the
 * requests that arrived and the calls that were logged. Some boot once by hand after preparing
 * answers and services; others launch several times on one data folder and damage its files
 * between launches, so there the order of launch, damage and launch is the test itself.
 */
#include <filesystem>

#include "backend/client_test.h"
#include "backend/model/server_object_factory.h"
#include "backend/player/client_ab_test_system.h"
#include "backend/records/player.h"
#include "backend/server_events.h"
#include "core/core_access.h"
#include "core/device/app_delegate_loudspeaker.h"
#include "core/device/device_settings.h"
#include "core/utils/digests.h"
#include "engine/assets/resources.h"
#include "platform/credentials.h"
#include "platform/flat_json.h"
#include "platform/preferences.h"
#include "platform/sdks/advertising_id.h"
#include "platform/stand_ins/call_log.h"
#include "support/framework_test.h"
#include "support/temporary_folder.h"

using namespace VNCore;
using namespace platform;
using namespace test;
using testing::SizeIs;
using VNServer::ClientAB::ClientABTestSystem;

namespace {

// Answers within the call to Request, with whatever id holds at that moment, so a test can change
// the id between two events.
struct FixedAdvertisingId final : AdvertisingId {
    void Request(Callback answer) override { answer(id, true, ""); }

    std::string id;
};

class Players : public FrameworkTest {
protected:
    // Booting is left to each test, because scripted answers, services and subscriptions must be
    // in place before the first request goes out.
    Players() { m_bootAtOnce = false; }

    void SetUp() override {
        FrameworkTest::SetUp();
        // Done before Boot, so that what boots asks this source for the id.
        Provide<AdvertisingId>(m_advertising);
    }

    // The slash picks the requests that name a player; the creation of one goes to plain "users"
    // and is not counted.
    static std::vector<Table> Updates() {
        std::vector<Table> updates;
        for (const auto& exchange : Backend().Received("users/")) updates.push_back(TableOf(exchange.args));
        return updates;
    }

    // Held here as well as handed to Provide, so that tests can go on changing the id after the
    // boot.
    std::shared_ptr<FixedAdvertisingId> m_advertising = std::make_shared<FixedAdvertisingId>();
};

// The parameter is the resources part of the answer to a creation.
class IncompleteCreation : public Players, public testing::WithParamInterface<const char*> {};

TEST_P(IncompleteCreation, SavesNothingAndIsReported) {
    Backend().ScriptResources("users", GetParam());
    // Subscribed before Boot, so that an announcement at any point of the run fails the test.
    VNServer::Events::ServerEvents::NewPlayer.Subscribe([](const auto&) { ADD_FAILURE() << "announced a player"; });
    Boot();
    Step(3);

    EXPECT_FALSE(Arbor::Server()->GetHasAuthPlayer());
    EXPECT_EQ(Service<Preferences>().GetString("authPlayerId"), "");
    EXPECT_EQ(Arbor::Server()->GetServer().GetAuthPlayer().authCreationKey, "");
    EXPECT_THAT(CallLog::Find("CrashReporter", "LogException"), SizeIs(1));
    // One request over the boot and the steps after it: the half answer does not set off a second
    // creation at once.
    EXPECT_THAT(Backend().Received(), SizeIs(1));
}

// Each answer lacks one half: the first has a player without a creation key, the second a key
// without a player. Neither half may be kept alone.
INSTANTIATE_TEST_SUITE_P(, IncompleteCreation,
                         testing::Values(R"({"hits":{"p":{"object_type":"player"}}})", R"({"creation_key":"k"})"));

TEST_F(Players, AreAskedForAgainAfterABackendThatWasAwayForAWhile) {
    // Five failed sends are as many as one request gets before the queue gives it up. The sixth
    // send, which succeeds, therefore has to come from a new request for a player.
    Backend().Script("users", 0, "", 5);
    Boot();
    Step(20);
    EXPECT_FALSE(Arbor::Server()->GetHasAuthPlayer());
    EXPECT_THAT(Backend().Received("users"), SizeIs(5));
    ASSERT_TRUE(StepUntil([] { return Arbor::Server()->GetHasAuthPlayer(); }, 30));
    EXPECT_THAT(Backend().Received("users"), SizeIs(6));
}

TEST_F(Players, AnIdWhoseKeyCouldNotBeStoredIsNotKeptForTheNextStart) {
    Backend().ScriptResources("users", R"({"hits":{"p":{"object_type":"player"}},"creation_key":"k"})");
    Boot();
    // Counted from here, so the boot itself still had a working disk. The player becomes known in
    // memory, but its key cannot be written.
    Disk().FailOperation(0, FaultyFiles::Fault::FROM_THEN_ON);
    ASSERT_TRUE(StepUntil([] { return Arbor::Server()->GetHasAuthPlayer(); }));
    // An id stored without its key would make the next start take up a player whose requests it
    // cannot sign.
    EXPECT_EQ(Service<Preferences>().GetString("authPlayerId"), "");
}

TEST_F(Players, AKeyThatALockedStoreDidNotGiveOutIsNotTakenForLost) {
    // While closed it gives nothing for any name, just as an empty store would. Only IsReadable
    // tells "cannot be read now" from "is not there", and the client has to ask it before it takes
    // the key for lost.
    struct LockedStore final : Credentials {
        std::optional<std::string> Get(const std::string& name) override {
            if (isOpen && name == "authCreationKey") return key;
            return std::nullopt;
        }
        // Refuses every write, so the test cannot pass because the client put a key of its own
        // into the store.
        bool Set(const std::string&, const std::string&) override { return false; }
        void Delete(const std::string&) override {}
        bool IsReadable() const override { return isOpen; }
        bool isOpen = false;
        std::optional<std::string> key = "k";
    };
    const auto store = std::make_shared<LockedStore>();
    Provide<Credentials>(store);
    // An id in the preferences with no key to be had is the very state that a lost key would leave
    // behind.
    Service<Preferences>().SetString("authPlayerId", "kept");
    // Counts the requests that name the player "kept" and checks on the way that each carries a
    // hash. A result of 0 thus means that none went out, signed or not.
    const auto signedOnes = [] {
        std::size_t count = 0;
        for (const auto& exchange : Backend().Received()) {
            if (exchange.payload.find("\"kept\"") != std::string::npos) {
                ++count;
                EXPECT_THAT(exchange.payload, testing::HasSubstr("request_data_hash")) << exchange.path;
            }
        }
        return count;
    };
    Boot();
    Step(2);
    EXPECT_EQ(Arbor::Server()->GetPlayerID(), "kept");
    // A POST to "users" would be the creation of a new player in place of the one whose key is
    // only locked away.
    for (const auto& exchange : Backend().Received("users")) EXPECT_NE(exchange.request.method, "POST");
    // Its requests wait rather than go unsigned; a later save asks again.
    Pause();
    Resume();
    Step(2);
    EXPECT_EQ(signedOnes(), 0u);
    store->isOpen = true;
    Pause();
    Resume();
    // Signed now; this backend knows no player "kept", and what its refusal brings is tested on its own.
    EXPECT_TRUE(StepUntil([&] { return signedOnes() > 0; }));
    TakeLog();
}

struct PlayerRestarts : FrameworkTest {
    // Each LaunchFramework call in the test is one start, and the files can be changed between two
    // of them.
    PlayerRestarts() { m_setup.startAtOnce = false; }
};

TEST_F(PlayerRestarts, AGameAndABackendThatLostItsSecretAgreeOnANewPlayer) {
    const auto hasPlayer = [] { return Arbor::Server()->GetHasAuthPlayer(); };
    const auto refusals = [this] { return TakeLog("refuses the key of player"); };
    // 401 is the status for a request whose signature the backend does not accept.
    const auto isEverySignatureTaken = [] {
        return std::ranges::none_of(Backend().Received(), [](const auto& exchange) { return exchange.status == 401; });
    };
    LaunchFramework([&] { ASSERT_TRUE(StepUntil(hasPlayer)); });
    // A damaged secret comes back from the generation before: the player stays.
    const std::string secret = DataFolder() + "/local_backend/secret";
    Disk().Replace(secret, "damaged");
    LaunchFramework([&] {
        Step(5);
        EXPECT_THAT(refusals(), testing::IsEmpty());
        EXPECT_TRUE(hasPlayer());
        EXPECT_TRUE(isEverySignatureTaken());
        TakeLog("secret is damaged");
    });
    // With both generations gone the backend cannot get its old secret back, so the key that the
    // game still holds no longer fits.
    for (const std::string& name : {secret, secret + ".previous"}) std::filesystem::remove(name);
    LaunchFramework([&] {
        Step(5);
        const std::vector<std::string> refused = refusals();
        ASSERT_THAT(refused, SizeIs(1));
        EXPECT_TRUE(hasPlayer());
        // The message names the refused player. That the present id is not in it shows that
        // another player has taken its place.
        EXPECT_THAT(refused[0], testing::Not(testing::HasSubstr(Arbor::Server()->GetPlayerID())));
        TakeLog("secret is lost");
    });
    // A further start without a refusal shows that the new player and the new secret were both
    // saved.
    LaunchFramework([&] {
        Step(5);
        EXPECT_THAT(refusals(), testing::IsEmpty());
        EXPECT_TRUE(hasPlayer());
        EXPECT_TRUE(isEverySignatureTaken());
    });
}

TEST_F(Players, AFailedCacheWriteIsReportedWithThePlayer) {
    Boot();
    Step(1);
    // Operation 0 is the next one on the disk, so the failure hits the cache write below.
    Disk().FailOperation(0);
    Arbor::Server()->WriteOutCache();
    EXPECT_THAT(CallLog::Find("CrashReporter", "Log").at(0).args.begin()->second.As<std::string>(),
                testing::EndsWith(", playerID: " + Arbor::Server()->GetPlayerID()));
    EXPECT_THAT(CallLog::Find("CrashReporter", "LogException"), SizeIs(1));
}

TEST_F(Players, SendsOnlyARealAndNewAdvertisingIdAndOnlyItsDigest) {
    Boot();
    // The last two ids differ only in case and count as one. The single update carries the digest
    // of the upper-case spelling.
    for (const char* id : {"", "0000-00", "ab-12", "AB-12"}) {
        m_advertising->id = id;
        Utils::DeviceSettings::SendIDFAReceivedEvent(true);
        Step(2);
    }
    ASSERT_THAT(Updates(), SizeIs(1));
    EXPECT_EQ(Updates()[0].Get("advertising_id"), Utils::Encryption::CalculateMD5Hash("AB-12"));
}

TEST_F(Players, SendsAPushTokenOnceThePlayerIsKnownAndItDiffers) {
    int fetched = 0;
    VNServer::Events::ServerEvents::GotPlayer.Subscribe([&fetched](const auto&) { ++fetched; });
    Boot();
    // The first token is sent right after Boot, before any step, when no player is known yet. The
    // second goes out, and the third equals the one already sent. Three events so bring one
    // update.
    for (const char* token : {"too early", "token", "token"}) {
        Utils::AppDelegateLoudspeaker::RegisteredForRemoteNotifications.Send(token);
        Step(2);
    }
    ASSERT_THAT(Updates(), SizeIs(1));
    EXPECT_EQ(Updates()[0].Get("push_notification_token"), "token");
    // Still 1 after the update, so its answer is not announced as another fetched player.
    EXPECT_EQ(fetched, 1);
}

TEST_F(Players, SendsGroupLettersAndKeepsClientIds) {
    // Added before Boot, and weighted so that the draw is certain: "red" has weight 0 and "blue"
    // has 1. The test "closed" assigns nobody, and the last one has no id under which a group
    // could be sent.
    engine::Resources::Add("Configs/ClientABTests.json", R"({"clientABTests": [
        {"quillonID": "colour", "groups": [{"clientID": "red", "weight": 0}, {"clientID": "blue", "weight": 1}]},
        {"quillonID": "closed", "assignPlayers": false, "groups": [{"clientID": "any", "weight": 1}]},
        {"groups": [{"clientID": "nameless", "weight": 1}]}]})");
    Boot();
    Step(1);
    // "blue" is the second group and so goes out as the letter B, while the game itself goes on
    // asking for the client id.
    EXPECT_EQ(TableOf(Backend().Received("users").at(0).payload).Get("client_ab_groups"),
              Value(Table{{"colour", "B"}}));
    EXPECT_EQ(Arbor::Server()->GetClientABGroupIDFromTestID("colour"), "blue");
    EXPECT_FALSE(Arbor::Server()->GetClientABGroupIDFromTestID("closed"));
}

/// Two starts on one data folder, with damage done to it between them.
class Identity : public FrameworkTest {
protected:
    Identity() { m_setup.startAtOnce = false; }

    std::string PathOf(const std::string& name) const { return DataFolder() + "/" + name; }
    /// Read as they lie, without setting anything aside.
    std::string Kept(std::string_view name) {
        // A missing file is read as empty text, so the name is not found and the result is "".
        const FlatObject kept = ReadFlatObject(Disk().Read(PathOf("credentials.json")).value_or(""));
        for (const auto& [key, value] : kept.entries) {
            // The first entry of that name wins, and std::get throws if its value is not a string.
            if (key == name) return std::get<std::string>(value);
        }
        return "";
    }

    // Replaces the first occurrence only. If the text is not there the assertion fails, so a case
    // cannot pass with its damage left undone; it leaves this method alone, though, and the
    // calling test runs on.
    void Rewrite(const std::string& name, const std::string& from, const std::string& to) {
        std::string bytes = Disk().Read(PathOf(name)).value();
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Disk().Replace(PathOf(name), bytes.replace(at, from.size(), to));
    }

    /// One bit of the first digit, which stays a digit, or else of the sixth character.
    static std::string Flipped(std::string text) {
        const std::size_t digit = text.find_first_of("0123456789");
        // The digits '0' to '9' are 0x30 to 0x39, so flipping the lowest bit swaps neighbours:
        // "a4f" becomes "a5f". Without a digit the text must have at least six characters, or at()
        // throws.
        text.at(digit == std::string::npos ? 5 : digit) ^= 1;
        return text;
    }

    // Keeps the first length bytes, as a write that broke off would. The generation before is left
    // as it is.
    void Cut(const std::string& name, std::size_t length) {
        Disk().Replace(PathOf(name), Disk().Read(PathOf(name)).value().substr(0, length));
    }
};

TEST_F(Identity, ThePlayerOutlivesAnyDamageThatLeavesAReadableCopyOfItsKey) {
    struct Case {
        const char* damage;
        // Gets the id and the key as the first launch stored them.
        std::function<void(const std::string& id, const std::string& key)> apply;
        bool keepsPlayer;
        // Null means that no file is looked for, not that none may have been set aside.
        const char* setAside;
    };
    const std::vector<Case> cases = {
        {"the id in the preferences is of the wrong kind",
         [this](const std::string& id, const std::string&) { Rewrite("preferences.json", "\"" + id + "\"", "true"); },
         true, "preferences.json.damaged"},
        {"the preferences are cut short",
         [this](const std::string&, const std::string&) { Cut("preferences.json", 30); }, true,
         "preferences.json.damaged"},
        {"the preferences are gone",
         [this](const std::string&, const std::string&) {
             // Both generations go, so the id can only come from the credentials, which hold it
             // beside the key.
             std::filesystem::remove(PathOf("preferences.json"));
             std::filesystem::remove(PathOf("preferences.json.previous"));
         },
         true, nullptr},
        {"the credentials are cut short",
         [this](const std::string&, const std::string&) { Cut("credentials.json", 5); }, true,
         "credentials.json.damaged"},
        {"only the generation before of the credentials is there",
         [this](const std::string&, const std::string&) { std::filesystem::remove(PathOf("credentials.json")); }, true,
         nullptr},
        {"the key is of the wrong kind",
         [this](const std::string&, const std::string& key) { Rewrite("credentials.json", "\"" + key + "\"", "null"); },
         true, "credentials.json.damaged"},
        {"the key is a number",
         [this](const std::string&, const std::string& key) { Rewrite("credentials.json", "\"" + key + "\"", "7"); },
         true, "credentials.json.damaged"},
        {"the key was kept apart from the id, as it once was",
         [this](const std::string&, const std::string& key) {
             // Only the key is left, without id or check, so the id has to come from the
             // preferences. The generation before is removed as well, since it would supply what
             // this file lacks.
             Disk().Replace(PathOf("credentials.json"), R"({"authCreationKey": ")" + key + "\"}");
             std::filesystem::remove(PathOf("credentials.json.previous"));
         },
         true, nullptr},
        {"one bit of the key is flipped, and the file still reads as whole",
         [this](const std::string&, const std::string& key) {
             // The file still parses, so only the check stored with the key can show the change.
             // The right key is then found in the generation before.
             Rewrite("credentials.json", "\"" + key + "\"", "\"" + Flipped(key) + "\"");
         },
         true, nullptr},
        {"the key is there twice, a wrong copy first",
         [this](const std::string&, const std::string& key) {
             // A reader that takes the first entry of a name would get the wrong key here. The
             // right one follows it in the same file.
             Rewrite("credentials.json", "\"authCreationKey\": \"" + key + "\"",
                     "\"authCreationKey\": \"" + Flipped(key) + "\",\n  \"authCreationKey\": \"" + key + "\"");
         },
         true, "credentials.json.damaged"},
        {"one digit of the backend's secret is changed, and it is still 64 hex digits",
         [this](const std::string&, const std::string&) {
             const std::string secret = Disk().Read(PathOf("local_backend/secret")).value();
             // Length and alphabet stay right, so a look at the form of the secret would not
             // notice the change.
             Rewrite("local_backend/secret", secret, Flipped(secret));
         },
         true, "local_backend/secret.damaged"},
        {"the credentials and their generation before are damaged",
         [this](const std::string&, const std::string&) {
             // The one case in which no readable copy of the key is left, and so the one that ends
             // with a new player.
             Cut("credentials.json", 5);
             Cut("credentials.json.previous", 5);
         },
         false, "credentials.json.damaged"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        // Every case begins with an empty folder and a new player, so no damage carries over from
        // the case before.
        test::EmptyFolder(DataFolder());
        LaunchFramework([this] { ASSERT_TRUE(StepUntil([] { return Arbor::Server()->GetHasAuthPlayer(); })); });
        const std::string id = Kept("authPlayerId");
        const std::string key = Kept("authCreationKey");
        // An assertion inside a launch leaves only its lambda. These two stop the test itself if
        // the first launch made no player.
        ASSERT_FALSE(id.empty());
        ASSERT_FALSE(key.empty());
        damaged.apply(id, key);

        LaunchFramework([&] {
            // Stored files alone can give the client a player, before anything is sent. Waiting
            // for a request as well keeps the checks on statuses below from passing on an empty
            // list.
            ASSERT_TRUE(StepUntil([] { return Arbor::Server()->GetHasAuthPlayer() && !Backend().Received().empty(); }));
            Step(3);
            // Works both ways: where the player is not kept, the id has to be a different one.
            EXPECT_EQ(Arbor::Server()->GetPlayerID() == id, damaged.keepsPlayer);
            EXPECT_EQ(Arbor::Server()->GetServer().GetAuthPlayer().authCreationKey == key, damaged.keepsPlayer);
            int creations = 0;
            for (const auto& exchange : Backend().Received()) {
                // Holds in the last case too: a client without a readable key makes a new player
                // rather than send a signature that is refused.
                EXPECT_NE(exchange.status, 401) << exchange.path;
                if (exchange.path == "users" && exchange.request.method == "POST") ++creations;
            }
            EXPECT_EQ(creations, damaged.keepsPlayer ? 0 : 1);
            TakeLog();
        });
        // The file itself must name the player again, so the repair has to reach the disk and not
        // just memory.
        EXPECT_EQ(Kept("authPlayerId") == id, damaged.keepsPlayer);
        if (damaged.setAside) EXPECT_TRUE(Disk().Exists(PathOf(damaged.setAside)));
    }
}

TEST_F(Identity, EachCopyOfAKeyThatHasNoCheckIsTriedBeforeANewPlayerIsMade) {
    const auto hasPlayer = [] { return Arbor::Server()->GetHasAuthPlayer() && !Backend().Received().empty(); };
    const auto creations = [] {
        return std::ranges::count_if(Backend().Received("users"), [](const auto& exchange) {
            return exchange.path == "users" && exchange.request.method == "POST";
        });
    };
    LaunchFramework([&] { ASSERT_TRUE(StepUntil(hasPlayer)); });
    const std::string id = Kept("authPlayerId");
    const std::string key = Kept("authCreationKey");
    const std::string check = Kept("authCreationKeyCheck");
    // An empty check would leave the rewrites below without the text they look for.
    ASSERT_FALSE(check.empty());
    // As files were written before keys had checks: a flipped bit is seen only when the backend refuses the key.
    for (const char* name : {"credentials.json", "credentials.json.previous"}) {
        // The comma goes with the entry, so what remains is still well-formed JSON. Both
        // generations lose their check.
        Rewrite(name, "\"authCreationKeyCheck\": \"" + check + "\",", "");
    }
    // Only the current file gets the wrong key; the generation before keeps the right one, which
    // is the copy to be tried next.
    Rewrite("credentials.json", "\"" + key + "\"", "\"" + Flipped(key) + "\"");
    LaunchFramework([&] {
        ASSERT_TRUE(StepUntil(hasPlayer));
        Step(3);
        EXPECT_EQ(Arbor::Server()->GetPlayerID(), id);
        EXPECT_EQ(creations(), 0);
        EXPECT_THAT(TakeLog("another copy of it is tried"), SizeIs(1));
        TakeLog();
    });
    EXPECT_EQ(Kept("authCreationKey"), key);
    EXPECT_EQ(Kept("authCreationKeyCheck"), check);

    // With no sound copy left, since the generation before is the damaged one, the player is given up once.
    Rewrite("credentials.json", "\"" + key + "\"", "\"" + Flipped(key) + "\"");
    LaunchFramework([&] {
        // The old player may count as present until the backend refuses it, so the wait is for the
        // creation as well.
        ASSERT_TRUE(StepUntil([&] { return creations() == 1 && Arbor::Server()->GetHasAuthPlayer(); }));
        Step(3);
        EXPECT_NE(Arbor::Server()->GetPlayerID(), id);
        // The new player carries the id of the one that was given up.
        EXPECT_EQ(Arbor::Server()->GetServer().GetAuthPlayer().lostPlayerId, id);
        EXPECT_THAT(TakeLog("refuses the key of player " + id), SizeIs(1));
        TakeLog();
    });
}

TEST_F(Identity, ThePlayerOutlivesItsFilesBeingDeletedWhileTheGameRuns) {
    LaunchFramework([&] { ASSERT_TRUE(StepUntil([] { return Arbor::Server()->GetHasAuthPlayer(); })); });
    const std::string id = Kept("authPlayerId");
    ASSERT_FALSE(id.empty());
    LaunchFramework([&] {
        Step(1);
        for (const char* name : {"credentials.json", "credentials.json.previous"}) {
            std::filesystem::remove(PathOf(name));
        }
        // Both files are gone by now, so this save has to write id and key from memory. The next
        // launch shows whether it did.
        Arbor::Core()->SaveBucketData();
        TakeLog();
    });
    LaunchFramework([&] {
        ASSERT_TRUE(StepUntil([] { return Arbor::Server()->GetHasAuthPlayer() && !Backend().Received().empty(); }));
        EXPECT_EQ(Arbor::Server()->GetPlayerID(), id);
        for (const auto& exchange : Backend().Received()) {
            EXPECT_FALSE(exchange.path == "users" && exchange.request.method == "POST") << "a new player was made";
        }
        TakeLog();
    });
}

TEST(ClientAB, ATieGoesToTheEarlierGroup) {
    const VNServer::ClientAB::ClientABTest test{.groups = {{"one", 1}, {"three", 3}}};
    // The weights 1 and 3 add up along a line from 0 to 4. The value 1 lies on the end of the
    // first group and belongs to it, 1.001 falls into the second, and a test without groups gives
    // a group without a client id.
    EXPECT_EQ(ClientABTestSystem::GroupAt(test, 1).clientID, "one");
    EXPECT_EQ(ClientABTestSystem::GroupAt(test, 1.001f).groupID, "B");
    EXPECT_FALSE(ClientABTestSystem::GroupAt({}, 0).clientID);
}

TEST_F(Players, TheBuiltInCatalogueIsTheOneThatTheBackendServes) {
    // Both types are registered before Boot, because the catalogue is searched right after it.
    VNServer::Server::ServerObjectFactory::RegisterType<VNServer::Requests::ServerObjectDocument>("parade_level");
    VNServer::Server::ServerObjectFactory::RegisterType<VNServer::Requests::ServerObjectDocument>("level_order");
    Boot();
    auto& cache = Arbor::Server()->GetServer().GetServerCache();
    const VNServer::Server::CacheSearchCriteria catalogue{
        [](const auto& record) { return record.objectType == "parade_level" || record.objectType == "level_order"; }};
    // Searched before the first step, so these are the records that came with the game and not an
    // answer of the backend.
    const std::vector<std::string> builtIn = cache.SearchCache(catalogue);
    ASSERT_GT(builtIn.size(), 3u);

    Step(1);
    Arbor::Server()->AddRequest({.endpoint = "parade/levels"}, "", {}, {});
    Step(1);
    EXPECT_EQ(cache.SearchCache(catalogue), builtIn);
    // The two lists would also be equal if no answer had come, so each record must bear an update
    // time too.
    for (const std::string& id : builtIn) EXPECT_GT(cache.GetRecord(id)->updatedOn, 0) << id;
}

}  // namespace
