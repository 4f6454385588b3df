/*
 * Drives the ledger of coin and item changes from the player's first change to the backend's own
 * files. A test changes a balance, lets time pass with Step, then compares three views: the
 * entries stored in the preferences, the sends that reached the backend, and the balances that
 * client and backend report. Serve and m_tamper replace answers on their way back, so an entry can
 * be applied without the client learning of it. State lives in the preferences and the data
 * folder, so what is planted there has to be in place before Open reads it.
 */
#include <random>

#include "economy/economy_test.h"
#include "economy/ledger/mutation_history_manager.h"
#include "economy/ledger/mutation_store.h"
#include "settings/sections.h"

using namespace testing;
using platform::HttpResponse;
using VNMarket::Market::MutationHistoryManager;
using VNMarket::Market::MutationStore;

namespace test {
namespace {

// Runs after the backend has applied the send, so the change is real although the client gets an
// error. The assignment replaces the whole response, body included.
void LoseForGood(HttpResponse& response) {
    response = {.status = 500, .error = "HTTP status 500"};
}

class LedgerTest : public EconomyTest {
protected:
    static constexpr int MAX_INT = std::numeric_limits<int>::max();

    void Begin() {
        Connect();
        Open();
    }
    // Replaces one answer to the ledger, so the request after it gets the backend's real index
    // again.
    void AcknowledgeNextWith(int index) {
        Serve(LEDGER, R"([{"object_type": "mutation_history_data", "current_mutation_index": )" +
                          std::to_string(index) + R"(, "object_id": "history)" + std::to_string(index) + "\"}]");
    }
    // Looks at indexes 0 to 99 only and returns them in ascending order. An empty result therefore
    // says nothing about an entry planted at a very large index.
    static std::vector<int> StoredIndexes() {
        std::vector<int> indexes;
        for (int index = 0; index < 100; ++index) {
            if (Stored().HasKey("transhist_transaction_" + std::to_string(index))) indexes.push_back(index);
        }
        return indexes;
    }
};

// A change of 0 takes no index, which is why the grant of 50 is entry 1. The expected JSON is
// compared as text, so the order of members and the spaces count too.
TEST_F(LedgerTest, GrantsMergeAndWaitUntilASpendTheTenthEntryOrTheTimeOut) {
    Begin();
    Change(0);
    Change(50);
    EXPECT_EQ(Stored().GetString("transhist_transaction_1"),
              R"({"mutationIndex":1, "amount":50, "type":"transaction", "description":"none", "objectType":0, )"
              R"("objectKey":"coin"})");
    EXPECT_EQ(Coins(), GIFT + 50);
    Step(ROUND_TRIP);
    EXPECT_EQ(Coins(), GIFT + 50);

    // These three merge into entry 2 with 10 + 20 + 5 = 35. The grant without a description leaves
    // its place empty, which gives "a;;c".
    Change(10, "a");
    Change(20);
    Change(5, "c");
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent(), Sends{"1:coin+50"});
    EXPECT_THAT(Stored().GetString("transhist_transaction_2"), HasSubstr(R"("a;;c")"));

    // A spend gets an entry of its own and takes the waiting grants with it, in index order.
    Change(-1);
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent().back(), "2:coin+35 3:coin-1");

    // Item grants do not merge: each takes an index, 4 to 13, and the size check at the top of the
    // loop shows that the first nine cause no send. The tenth releases them together.
    for (int entry = 1; entry <= 10; ++entry) {
        EXPECT_EQ(Sent().size(), 2u);
        Items().DoInventoryTransaction(Items().GetInventoryItemWithCode("no_ads"), 1);
        Step(ROUND_TRIP);
    }
    EXPECT_THAT(Sent().back(), AllOf(StartsWith("4:no_ads+1 5:no_ads+1"), EndsWith("13:no_ads+1")));
    EXPECT_THAT(m_backend->Received(LEDGER).back().args, HasSubstr(R"("description":null)"));

    Change(1);
    Step(10);
    // After ten seconds the entry is due, yet this grant still joins it before it leaves: 1 + 2 =
    // 3 under index 14.
    Change(2);
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent().back(), "14:coin+3");
    EXPECT_EQ(Coins(), OnBackend("coin"));
    EXPECT_THAT(StoredIndexes(), IsEmpty());
}

// The limit is the larger of the setting and 10,000: a setting of 5,000 still waits 10,000, one of
// 30,000 waits 30,000. At exactly the limit the entry is not yet due, one later it is.
TEST_F(LedgerTest, SettingsRaiseTheTimeOutButNeverLowerIt) {
    Begin();
    auto& settings = *VNGameSettings::Sections::Current()->mutationHistorySettings;
    for (const auto [setting, limit] : {std::pair(5'000, 10'000), std::pair(30'000, 30'000)}) {
        settings.defaultTimeOut = setting;
        MutationHistoryManager ledger;
        ledger.Initialise();
        ledger.DoBankTransaction("coin", -1, "spend");
        Clock().JumpEpoch(limit);
        EXPECT_FALSE(ledger.TimeOut());
        Clock().JumpEpoch(1);
        EXPECT_TRUE(ledger.TimeOut());
    }
}

// Entry 1 has been sent but not answered when the connection drops, so it leaves again with
// entries 2 and 3. The grants of 10 and 20 share entry 3. The 5 has to open another entry, because
// a sent index must keep its amount. It is still waiting at the end but counts in the balance: -1
// - 1 + 10 + 20 + 5 = 33.
TEST_F(LedgerTest, GrantNeverJoinsAnEntryThatWasSent) {
    Begin();
    Change(-1);
    SetReachable(false);
    Change(-1);
    Change(10);
    SetReachable(true);
    // This grant merges and releases the send that was due, so the next one must not merge.
    Change(20);
    Change(5);
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent().back(), "1:coin-1 2:coin-1 3:coin+30");
    EXPECT_EQ(Coins(), GIFT + 33);
}

TEST_F(LedgerTest, AcknowledgementsClearOnlyWhatTheyName) {
    Begin();
    SetReachable(false);
    for (int entry = 0; entry < 3; ++entry) Change(-1);
    SetReachable(true);
    const auto spend = [&] {
        Change(-1);
        Step(ROUND_TRIP);
    };

    // The send holds entries 1 to 4 and the answer names 2, so 3 and 4 stay stored.
    AcknowledgeNextWith(2);
    spend();
    EXPECT_THAT(StoredIndexes(), ElementsAre(3, 4));

    // An answer with an older index, or with no record, clears nothing and does not move the
    // acknowledged index back from 2.
    AcknowledgeNextWith(1);
    spend();
    Serve(LEDGER, "[]");
    spend();
    EXPECT_THAT(StoredIndexes(), ElementsAre(3, 4, 5, 6));
    EXPECT_EQ(Stored().GetInt("last_transhist_transaction_id"), 2);

    // A backend that is further than anything sent took all of it for repeats: the entries follow its index.
    AcknowledgeNextWith(40);
    spend();
    EXPECT_THAT(StoredIndexes(), ElementsAre(41, 42, 43, 44, 45)) << "nothing is cleared that the backend did not take";
    EXPECT_EQ(Stored().GetInt("last_transhist_transaction_id"), 40);
    spend();
    EXPECT_EQ(Sent().back(), "41:coin-1 42:coin-1 43:coin-1 44:coin-1 45:coin-1 46:coin-1");
    EXPECT_EQ(Coins(), OnBackend("coin"));
}

// The largest int has no successor, so it cannot serve as an acknowledgement. Entry 1 stays and is
// sent again beside entry 2, and the backend counts it once: 10 - 3 = 7.
TEST_F(LedgerTest, AnAcknowledgementOfTheLargestIndexLeavesEveryLaterChangeItsOwn) {
    Begin();
    AcknowledgeNextWith(MAX_INT);
    Change(10);
    Step(ROUND_TRIP);
    for (int spend = 0; spend < 3; ++spend) {
        Change(-1);
        Step(ROUND_TRIP);
    }
    EXPECT_EQ(Sent(), (Sends{"1:coin+10", "1:coin+10 2:coin-1", "3:coin-1", "4:coin-1"}));
    EXPECT_EQ(OnBackend("coin"), GIFT + 7);
    EXPECT_EQ(Coins(), GIFT + 7);
    EXPECT_THAT(StoredIndexes(), IsEmpty());
}

// The stored next index is checked against the entries. With 3 and 5 stored, the next is 6
// whatever the damaged value says, 4 included, since that lies below an index in use. The folder
// is emptied for each value, as the entries of the round before would shift the numbers.
TEST_F(LedgerTest, ADamagedNextIndexNeitherReusesOneNorMakesTheStartLong) {
    for (const int damaged : {MAX_INT, -5, 0, 4}) {
        test::EmptyFolder(DataFolder());
        Launch([&] {
            StartBackend();
            Stored().SetInt("last_transhist_transaction_id", 2);
            for (const int index : {3, 5}) {
                Stored().SetString("transhist_transaction_" + std::to_string(index),
                                   R"({"mutationIndex":)" + std::to_string(index) +
                                       R"(,"amount":-1,"type":"transaction","objectType":0,"objectKey":"coin"})");
            }
            Stored().SetInt("transhist_transaction_id", damaged);
            Open();
            Change(-1);
            Step(ROUND_TRIP);
            EXPECT_EQ(Sent().back(), "3:coin-1 5:coin-1 6:coin-1") << damaged;
            EXPECT_EQ(Stored().GetInt("transhist_transaction_id"), 7) << damaged;
        });
    }
}

// Acknowledging LAST - 1 leaves one index. The second spend is refused and stores nothing, instead
// of sharing an index or going past the limit.
TEST_F(LedgerTest, TheLastIndexIsNeverUsedTwice) {
    constexpr int LAST = MutationStore::MAX_INDEX;
    Connect();
    Stored().SetInt("last_transhist_transaction_id", LAST - 1);
    Open();
    MutationHistoryManager ledger;
    ledger.Initialise();
    EXPECT_TRUE(ledger.DoBankTransaction("coin", -1, "the last index"));
    EXPECT_FALSE(ledger.DoBankTransaction("coin", -1, "none is left"));
    EXPECT_TRUE(Stored().HasKey("transhist_transaction_" + std::to_string(LAST)));
    EXPECT_FALSE(Stored().HasKey("transhist_transaction_" + std::to_string(LAST + 1)));
}

TEST_F(LedgerTest, AnIndexTheGameCannotHaveWrittenIsDamageAndTheBackendsIndexIsFollowed) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"the largest acknowledged index", [] { Stored().SetInt("last_transhist_transaction_id", MAX_INT); }},
        {"a negative acknowledged index", [] { Stored().SetInt("last_transhist_transaction_id", -3); }},
        {"an acknowledged index as text", [] { Stored().SetString("last_transhist_transaction_id", "x"); }},
        {"an acknowledged index lost", [] { Stored().DeleteKey("last_transhist_transaction_id"); }},
        {"an entry at the largest index",
         [] {
             Stored().SetString("transhist_transaction_" + std::to_string(MAX_INT),
                                R"({"mutationIndex":2147483647,"amount":5,"type":"transaction","objectType":0,)"
                                R"("objectKey":"coin"})");
         }},
    };
    // The first launch builds a history the backend knows, three rounds of +100 and -1. The second
    // damages the stored state before Open reads it. The total of 3 * 99 + 776 holds only if the
    // new changes are neither dropped as repeats nor applied twice.
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        test::EmptyFolder(DataFolder());
        Launch([&] {
            StartBackend();
            Open();
            for (int grant = 0; grant < 3; ++grant) {
                Change(100);
                Step(ROUND_TRIP);
                Change(-1);
                Step(ROUND_TRIP);
            }
        });
        Launch([&] {
            StartBackend();
            damage();
            Open();
            Change(777);
            Step(ROUND_TRIP);
            Change(-1);
            Step(4 * ROUND_TRIP);
            EXPECT_EQ(Coins(), OnBackend("coin"));
            EXPECT_EQ(OnBackend("coin"), GIFT + 3 * 99 + 776);
            // Would fail if the ledger had gone on counting from a damaged, very large index.
            EXPECT_LT(Stored().GetInt("transhist_transaction_id"), 100);
            EXPECT_THAT(StoredIndexes(), IsEmpty());
        });
    }
}

// Entry 2 is already acknowledged, so its 1000 coins must not count. Entries 4 to 7 are damaged in
// four ways: amount, type, object type and cut-off JSON. Index 8 is a gap that must not end the
// search before 9.
TEST_F(LedgerTest, StartSendsTheStoredEntriesAndSkipsDamagedOnes) {
    Connect();
    const auto store = [](int index, const std::string& members) {
        const std::string number = std::to_string(index);
        Stored().SetString("transhist_transaction_" + number, R"({"mutationIndex":)" + number + "," + members + "}");
    };
    store(2, R"("amount":1000,"type":"transaction","objectType":0,"objectKey":"coin")");
    store(3, R"("amount":1,"type":"transaction","objectType":1,"objectKey":"no_ads")");
    store(4, R"("amount":"many","type":"transaction","objectType":0,"objectKey":"coin")");
    store(5, R"("amount":1000,"type":"","objectType":0,"objectKey":"coin")");
    store(6, R"("amount":1000,"type":"transaction","objectType":7,"objectKey":"coin")");
    Stored().SetString("transhist_transaction_7", "{\"amo");
    store(9, R"("amount":30,"type":"transaction","objectType":0,"objectKey":"coin")");
    Stored().SetInt("last_transhist_transaction_id", 2);
    Stored().SetInt("transhist_transaction_id", 10);

    Boot();
    // Read before the backend has answered, so the gift is not in it yet and 30 is entry 9 alone.
    EXPECT_EQ(Coins(), 30);
    Step(4 * ROUND_TRIP);
    Change(-1);
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent(), Sends{"3:no_ads+1 9:coin+30 10:coin-1"});
    // The damaged ones are kept aside once, and leave the store.
    for (const int damaged : {4, 6, 7})
        EXPECT_FALSE(Stored().HasKey("transhist_transaction_" + std::to_string(damaged)));
    EXPECT_THAT(Disk().Read(DataFolder() + "/preferences.json.damaged").value_or(""),
                AllOf(HasSubstr("transhist_transaction_4"), HasSubstr("transhist_transaction_7")));
}

// The balance is clamped when read, not when stored: 250 - 280 reads as 0, but the missing 30
// still counts against the later grants. Their sum passes the range of int, so it has to be kept
// in 64 bits.
TEST_F(LedgerTest, BalanceNeitherWrapsNorGoesBelowZero) {
    Begin();
    SetReachable(false);
    Change(-GIFT - 30);
    EXPECT_EQ(Coins(), 0);
    for (int grant = 0; grant < 3; ++grant) Change(MAX_INT);
    EXPECT_EQ(Coins(), 3 * std::int64_t{MAX_INT} - 30);
}

// Offline, 10 fits the cap of 10 and one more is refused without a trace. Online the same grant
// passes, and the pending sum becomes 11.
TEST_F(LedgerTest, CapLimitsOfflineGrantsOnly) {
    Begin();
    MutationHistoryManager ledger;
    ledger.SetMutationCap("coin", MutationHistoryManager::ObjectType::BANK, 10);
    SetReachable(false);
    EXPECT_TRUE(ledger.DoBankTransaction("coin", 10, "up to the cap"));
    EXPECT_FALSE(ledger.DoBankTransaction("coin", 1, "past it"));
    SetReachable(true);
    EXPECT_TRUE(ledger.DoBankTransaction("coin", 1, "online"));
    EXPECT_EQ(ledger.GetBankMutation("coin"), 11);
}

// An entry that could not be written is held back even once the disk works again. The next change
// writes it, and both leave in order.
TEST_F(LedgerTest, NothingIsSentThatIsNotOnDisk) {
    Begin();
    Disk().FailOperation(0, FaultyFiles::Fault::FROM_THEN_ON);
    Change(-5);
    Disk().StopFailing();
    Step(ROUND_TRIP);
    EXPECT_THAT(Sent(), IsEmpty());
    Change(1);
    Step(ROUND_TRIP);
    EXPECT_EQ(Sent(), Sends{"1:coin-5 2:coin+1"});
}

// The backend has taken the 10 coins, but the game dies without knowing. The next run sends entry
// 1 again unchanged and gives the new spend index 2. Had it reused 1, the backend would have taken
// the spend for a repeat.
TEST_F(LedgerTest, KilledGameNeverReusesASentIndex) {
    Session([&] {
        Pause();
        Resume();
        m_tamper = LoseForGood;
        Change(-10);
        ASSERT_TRUE(StepUntil([&] { return !Sent().empty(); }));
        Die();
    });
    Session([&] {
        Change(-1);
        Step(ROUND_TRIP);
        EXPECT_EQ(Sent(), (Sends{"1:coin-10", "2:coin-1"}));
        EXPECT_EQ(OnBackend("coin"), GIFT - 11);
        EXPECT_EQ(Coins(), GIFT - 11);
    });
}

TEST_F(LedgerTest, OfflinePurchaseSurvivesARestartAndIsAppliedOnce) {
    Session([&] {
        SetReachable(false);
        Market().BuyProduct(Market().GetProductWithCode("no_ads"), {});
        Step(ROUND_TRIP);
        EXPECT_THAT(Sent(), IsEmpty());
    });
    // With no backend at all, the cache and the ledger answer from the first moment.
    LaunchFramework([&] {
        EXPECT_TRUE(Market().HasPurchasedNoAds());
        EXPECT_EQ(Coins(), GIFT - 100);
    });
    // The first start with a backend delivers both halves of the purchase, the second has nothing
    // left to send.
    for (const Sends& expected : {Sends{"1:no_ads+1 2:coin-100"}, Sends{}}) {
        Session([&] {
            EXPECT_EQ(Sent(), expected);
            EXPECT_EQ(OnBackend("no_ads"), 1);
            EXPECT_EQ(OnBackend("coin"), GIFT - 100);
            EXPECT_EQ(Coins(), GIFT - 100);
        });
    }
}

class LedgerChaosTest : public EconomyTest, public WithParamInterface<unsigned> {
protected:
    struct Move {
        int coins = 0;
        int items = 0;
        bool online = true;
        int frames = 0;
    };

    /// Loses some answers for good, drops the connection under others, and repeats old ones.
    void MakeAnswersUnreliable(unsigned seed) {
        // The current answer joins the list first, so a repeat always has one to pick, possibly
        // itself. Three of the six fates leave the answer alone. The lambda is mutable because
        // generator and list change with each call.
        m_tamper = [chance = std::mt19937(seed), earlier = std::vector<HttpResponse>()](HttpResponse& answer) mutable {
            earlier.push_back(answer);
            const auto fate = chance() % 6;
            if (fate == 0) LoseForGood(answer);
            if (fate == 1) answer = {.error = "the connection was lost"};
            if (fate == 2) answer = earlier[chance() % earlier.size()];
        };
    }
};

TEST_P(LedgerChaosTest, ClientBackendAndPlainSumAgreeInTheEnd) {
    std::mt19937 chance(GetParam());
    // Both ends are included: between(0, 3) gives 0 to 3, so a test for 0 holds about once in four
    // draws.
    const auto between = [&](int low, int high) { return low + static_cast<int>(chance() % (high - low + 1)); };
    std::int64_t coins = GIFT;
    std::int64_t items = 0;

    for (unsigned run = 0; run < 4; ++run) {
        // Moves and expected sums are made outside the Session, whose body runs in another process
        // and could not hand them back.
        std::vector<Move> moves(60);
        for (Move& move : moves) {
            move = {between(-12, 40), between(0, 3) == 0 ? between(-1, 2) : 0, between(0, 3) > 0, between(0, 40)};
            coins += move.coins;
            items += move.items;
        }
        Session([&] {
            MakeAnswersUnreliable(GetParam() + run);
            for (const Move& move : moves) {
                SetReachable(move.online);
                Change(move.coins);
                Items().DoInventoryTransaction(Items().GetInventoryItemWithCode("no_ads"), move.items);
                StepFrames(move.frames);
            }
            EXPECT_GT(Sent().size(), 5u);
        });
    }
    // This last run has no tampering, so whatever earlier runs left unanswered can settle before
    // the sums are compared.
    Session([&] {
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(OnBackend("coin"), coins);
        EXPECT_EQ(Items().GetPlayerInventoryQuantityOfInventoryItem(Items().GetInventoryItemWithCode("no_ads")), items);
        EXPECT_EQ(OnBackend("no_ads"), items);
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, LedgerChaosTest, Values(1u, 2u, 3u));

}  // namespace
}  // namespace test
