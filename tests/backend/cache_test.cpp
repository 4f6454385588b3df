/*
 * Exercises the client's cache from a backend answer to the disk and back. Answers are parsed into
 * records kept under their ids, where a copy's date decides whether it replaces the one already
 * held, and results look their records up again later. Marked results are written as two
 * generations of files, which a restart reads back, falling back to the older one if the newer is
 * damaged. Many tests follow one bank record, "b", through all this: its gold amount tells which
 * copy or which file was the one that survived.
 */
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "backend/cache/built_in_cache.h"
#include "backend/cache/cache_files.h"
#include "backend/cache/cache_serializer.h"
#include "backend/cache/value_codec.h"
#include "backend/client_test.h"
#include "backend/records/holdings.h"
#include "backend/records/products.h"
#include "engine/assets/resources.h"
#include "platform/preferences.h"
#include "settings/document/game_settings.h"

using namespace VNCore;
using namespace VNServer::Requests;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using VNServer::Server::CacheFiles;
using VNServer::Server::Response;

namespace {

using Settings = VNGameSettings::GameSettings::GameSettings;

// BankAnswer(3, 11) gives
// {"hits":{"b":{"object_type":"bank","updated_on":11,"balances":{"gold":3}}}}: a doubled brace
// prints as one, and the date stands before the amount, against the order of the parameters.
std::string BankAnswer(int gold, std::int64_t updatedOn) {
    return fmt::format(R"({{"hits":{{"b":{{"object_type":"bank","updated_on":{},"balances":{{"gold":{}}}}}}}}})",
                       updatedOn, gold);
}

// A started client with a player, plus two ways to fill its cache: Parse hands an answer straight
// to the cache, while Fetch goes through a request and can mark the result for the disk.
class Cache : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        StartWithPlayer();
    }

    // The handler is given the server's own cache, so parsing alone stores the records; no request
    // is made.
    Response Parse(std::string_view resources) {
        return std::make_shared<VNServer::Server::ResponseObjectHandler>(TableOf(resources),
                                                                         m_server->GetServerCache());
    }

    /// -1 without a bank.
    int Gold() const {
        const auto bank = m_server->GetObjectFromCache<Bank>("b");
        return bank ? bank->balances["gold"] : -1;
    }

    // The amount is also the date, so a larger amount is always the newer copy. An amount no
    // higher than the one held would be ignored.
    void FetchGold(int gold) { Fetch({.endpoint = "bank", .cacheToDisk = true}, BankAnswer(gold, gold)); }

    /// Leaves 1 gold in the previous generation and 2 in the current one.
    void WriteTwoGenerations() {
        // The first write takes the threaded path and the second the direct one, so both have to
        // work for the files to be right. The second write moves 1 gold from dat.gz1 to dat.gz2
        // and leaves 2 gold in dat.gz1.
        for (const int gold : {1, 2}) {
            FetchGold(gold);
            m_server->WriteOutCache(/*threaded=*/gold == 1);
            StepFrames();
        }
    }

    std::string File(const std::string& ending) const { return DataFolder() + "/tolva_cache." + ending; }
    static platform::Preferences& Preferences() { return platform::Service<platform::Preferences>(); }
};

TEST(CacheCodecTest, OfANameThatIsThereTwiceTheFirstStands) {
    std::string bytes;
    ASSERT_TRUE(VNServer::ValueCodec::Append(bytes, Table{{"a", 1}, {"b", 2}}));
    // As damage would leave it: the second name made the same as the first.
    bytes[bytes.rfind('b')] = 'a';
    std::string_view rest = bytes;
    Table table;
    ASSERT_TRUE(VNServer::ValueCodec::Take(rest, table));
    // The value 2, which now also goes by "a", is read past and dropped: it neither replaces the 1
    // nor makes decoding fail.
    EXPECT_TRUE(table == (Table{{"a", 1}}));
}

TEST_F(Cache, ReadsEveryShapeOfAnswer) {
    // In the first case the number 7 is no id and is dropped, while "u" (unknown type), "n" (null)
    // and "x" (absent) keep their places without counting as records. Without an order, the hits
    // stand as written, z before a. An "object_id" names a hit lying loose beside it, and the
    // other loose record becomes a helper; beside empty "hits" a loose record counts for nothing.
    // In the last case, values of the wrong shape are read as empty.
    const struct {
        const char* resources;
        std::vector<std::string> order;
        int records;
        std::size_t helpers;
    } cases[] = {
        {R"({"hits":{"a":{"object_type":"bank"},"u":{"object_type":"?"},"n":null},"order":["u","a",7,"n","x"]})",
         {"u", "a", "n", "x"},
         1,
         0},
        {R"({"hits":{"z":{"object_type":"bank"},"a":{"object_type":"bank"}}})", {"z", "a"}, 2, 0},
        {R"({"object_id":"a","a":{"object_type":"bank"},"loose":{"object_type":"bank"}})", {"a"}, 1, 1},
        {R"({"hits":{},"order":[],"loose":{"object_type":"bank"}})", {}, 0, 0},
        {R"({"hits":[],"order":{},"helper_objects":{"h":{"object_type":"bank"},"t":"text"},"extra_data":1})", {}, 0, 1},
    };
    for (const auto& [resources, order, records, helpers] : cases) {
        const Response result = Parse(resources);
        EXPECT_EQ(result->GetOrder(), order) << resources;
        EXPECT_EQ(result->GetNumHitIDs(), records) << resources;
        EXPECT_THAT(result->GetHelperObjects<Bank>(), SizeIs(helpers)) << resources;
        // An index just past either end gives no record and does not fail.
        EXPECT_FALSE(result->GetHitFromIndex(-1) || result->GetHitFromIndex(result->GetNumHits()));
    }

    // A loose object wins over the entry of the same id under "hits" or "helper_objects", and takes its place.
    const Response loose =
        Parse(R"({"object_id":"lh","hits":{"lh":{"object_type":"currency"}},"lh":{"object_type":"bank"},
        "helper_objects":{"lp":{"object_type":"currency"},"lk":{"object_type":"bank","object_id":"kept"}},
        "lp":{"object_type":"bank","object_id":"loose"}})");
    // The id is listed twice, once from "object_id" and once from "hits", and the lookup by it
    // finds the loose bank. Of the helpers, "lp" is now a bank too, which makes two with "lk".
    EXPECT_THAT(loose->GetOrder(), ElementsAre("lh", "lh"));
    EXPECT_TRUE(loose->GetHit<Bank>("lh"));
    EXPECT_THAT(loose->GetHelperObjects<Bank>(), SizeIs(2));
    EXPECT_EQ(loose->GetHelperObject<Bank>()->objectID, "loose");

    // The settings carry neither a type nor an id: both follow from the key they stand under. A
    // creation key in "extra_data" wins over the outer one, and the printed form of the result
    // must not show it.
    const Response result = Parse(R"({"settings":{},"creation_key":"outer","extra_data":{"creation_key":"inner"}})");
    EXPECT_EQ(result->GetHelperObject<Settings>()->objectID, "settings");
    EXPECT_EQ(result->GetCreationKey(), "inner");
    EXPECT_THAT(result->ToString(), testing::Not(testing::HasSubstr("inner")));
}

TEST_F(Cache, OnlyAStrictlyNewerCopyWinsAndKeptResultsSeeIt) {
    // Both copies are dated 10, so the second does not replace the first, and even the result that
    // brought 2 gold shows the cached 1.
    const Response first = Parse(BankAnswer(1, 10));
    const Response same = Parse(BankAnswer(2, 10));
    EXPECT_EQ(same->GetHit<Bank>("b")->balances["gold"], 1);
    // Asking for a record as another type gives null.
    EXPECT_FALSE(same->GetHit<Product>("b"));

    Parse(BankAnswer(3, 11));
    // This result was parsed before the copy dated 11 arrived; it shows 3 because it looks in the
    // cache at each call.
    EXPECT_EQ(first->GetHit<Bank>("b")->balances["gold"], 3);

    m_server->ClearCache();
    EXPECT_EQ(Gold(), -1);
    // With the cache empty, a result falls back to the copy it came with, here the 2 that had lost
    // before.
    EXPECT_EQ(same->GetHit<Bank>("b")->balances["gold"], 2);
}

TEST_F(Cache, ACopyDatedBeyondTheBackendsClockNeverOutranksALaterOne) {
    const auto now = [&] { return Clock().EpochMilliseconds(); };
    constexpr std::int64_t DAY = 86'400'000;
    // A date too far ahead costs a copy its rank, not its place: it is stored where nothing is
    // held (1), gives way to one dated a second ago (2), and does not replace that one (3).
    Parse(BankAnswer(1, now() + 365 * DAY));
    EXPECT_EQ(Gold(), 1);
    Parse(BankAnswer(2, now() - 1000));
    EXPECT_EQ(Gold(), 2);
    Parse(BankAnswer(3, now() + 365 * DAY));
    EXPECT_EQ(Gold(), 2);

    // Within the margin of the backend's clock when it is stored; beyond that of the device's, put back, once read.
    Fetch({.endpoint = "bank", .cacheToDisk = true}, BankAnswer(4, now() + DAY / 48));
    EXPECT_EQ(Gold(), 4);
    m_server->WriteOutCache();
    // DAY / 48 is half an hour, so the stored date now lies two days and about half an hour ahead
    // of the device. The record is still read, but the copy dated a second ago outranks it.
    Clock().JumpEpoch(-2 * DAY);
    Restart();
    EXPECT_EQ(Gold(), 4);
    Parse(BankAnswer(5, now() - 1000));
    EXPECT_EQ(Gold(), 5);
}

class CacheOfABackendWithoutTime : public ClientTest {
protected:
    // Set in the constructor because the test framework runs SetUp after it, and the choice has to
    // be made before the client starts.
    CacheOfABackendWithoutTime() { m_setup.localBackend = false; }
};

TEST_F(CacheOfABackendWithoutTime, TakesTheBackendsClockFromTheDateOfItsAnswers) {
    constexpr std::int64_t DAY = 86'400'000;
    int gold = 0;
    std::int64_t updatedOn = 0;
    // The amount and date are captured by reference, so each request is answered with the values
    // the loop below has just set.
    Network().On("bank", [&](const platform::HttpRequest&) {
        // The answer is encoded twice: the inner table becomes JSON text, held as a string under
        // "response". It states no time of the backend, which leaves the Date header as the source
        // of its clock.
        const Table inner{{"status", Table{{"code", 200}}}, {"resources", TableOf(BankAnswer(gold, updatedOn))}};
        return platform::HttpResponse{
            .status = 200,
            .headers = {{"Date", "Fri, 15 Mar 2024 12:00:00 GMT"}},
            .body = VNServer::Json::Encode(Table{{"response", VNServer::Json::Encode(inner)}})};
    });
    Restart();
    // Ten days ahead of the device, and so beyond its margin, but not beyond the backend's own clock.
    for (const auto& [sent, date] : {std::pair{1, LAUNCH_EPOCH + 10 * DAY - 60'000}, {2, LAUNCH_EPOCH + 1000}}) {
        gold = sent;
        updatedOn = date;
        Ask({.endpoint = "bank", .forceDoRequest = true});
        Step(ROUND_TRIP);
    }
    // Measured by the device's clock, the first copy would have lost its rank, and the second,
    // dated one second after the launch, would have replaced it with 2.
    EXPECT_EQ(m_server->GetObjectFromCache<Bank>("b")->balances["gold"], 1);
}

TEST_F(Cache, BuildsAResultAsOldAsItsOldestRecordUnderTheCachedIds) {
    Parse(R"({"hits":{"c2":{"object_type":"currency","object_id":"other","code":"gem","updated_on":9},
                      "c1":{"object_type":"currency","code":"gold","updated_on":7},"b":{"object_type":"bank","updated_on":8}}})");
    Request request{.endpoint = "currencies",
                    .hitCacheSearch = VNServer::Server::CacheSearchCriteria::For<Currency>(),
                    .helperCacheSearch = {VNServer::Server::CacheSearchCriteria::For<Bank>()}};
    const Response searched = Ask(request)->cached.at(0);
    // The ids are those the records were cached under: "c2" stays "c2" although its own
    // "object_id" says "other".
    EXPECT_THAT(searched->GetOrder(), ElementsAre("c2", "c1"));
    EXPECT_EQ(searched->GetHitFromIndex<Currency>(0)->code, "gem");
    EXPECT_TRUE(searched->GetHelperObject<Bank>());
    // The oldest of 9, 7 and 8. The helper's date counts as well: in the search by ids below, 8
    // comes from the bank.
    EXPECT_EQ(searched->GetCreationTime(), 7);

    request.endpoint = "gold";
    request.hitCacheSearch->fieldData["code"] = "gold";
    EXPECT_THAT(Ask(request)->cached.at(0)->GetOrder(), ElementsAre("c1"));
    EXPECT_EQ(Ask({.endpoint = "ids", .cacheObjectIDs = {"b", "c2"}})->cached.at(0)->GetCreationTime(), 8);
    // One id without a record means no cached result at all, not a partial one.
    EXPECT_THAT(Ask({.endpoint = "gap", .cacheObjectIDs = {"b", "absent"}})->cached, IsEmpty());
}

TEST_F(Cache, MergesRecordsMadeOnTheClientIntoAnAnswerUntilTheyAreRemoved) {
    const auto draft = m_server->CreateServerObject<Bank>();
    EXPECT_EQ(draft->objectType, "bank");
    Request request{.endpoint = "bank", .hitCacheSearch = VNServer::Server::CacheSearchCriteria::For<Bank>()};
    // With this set, what the backend sends is joined by matching records from the cache, so the
    // draft, which the backend never sent, is listed before "b".
    request.hitCacheSearch->includeInServerResponse = true;
    EXPECT_THAT(Fetch(request, BankAnswer(1, 1))->finished.at(0)->GetOrder(), ElementsAre(draft->objectID, "b"));

    m_server->RemoveServerObject(*draft);
    EXPECT_THAT(Ask(request)->cached.at(0)->GetOrder(), ElementsAre("b"));
}

TEST_F(Cache, KeepsMarkedResultsAcrossARestartButNeverTheKey) {
    const Request products{.endpoint = "products", .cacheToDisk = true};
    const Response before = Fetch(products, R"({"creation_key":"SECRET","order":["gap","p"],
        "hits":{"p":{"object_type":"product","costs":[{"value":4}],"extra_data":{"cost_url":"u"}}},
        "helper_objects":{"h":{"object_type":"item_rarity","weight":0.1}}})")
                                ->finished.at(0);
    const Table fields = before->GetHit("p")->GenerateHashTable(false);
    // Not marked for the disk, so this bank must be gone after the restart.
    Fetch({.endpoint = "bank"}, BankAnswer(1, 1));
    // No write is asked for directly: the pause has to bring the marked results to the disk.
    m_server->DoOnApplicationPause(true);
    Restart();

    const Response after = Ask(products)->cached.at(0);
    // "gap" never had a record, yet its place in the order survives the disk.
    EXPECT_THAT(after->GetOrder(), ElementsAre("gap", "p"));
    EXPECT_EQ(after->GetHit("p")->GenerateHashTable(false), fields);
    // A field that was absent must come back as null, not as an empty value.
    EXPECT_FALSE(after->GetHit<Product>("p")->descriptions);
    EXPECT_EQ(after->GetHelperObject<ItemRarity>()->weight, 0.1f);
    EXPECT_EQ(Gold(), -1);
    // The content is unframed first, since the framed bytes need not show a text as it is.
    EXPECT_EQ(CacheFiles::Unframe(*Disk().Read(File("dat.gz1")))->find("SECRET"), std::string::npos);
}

TEST_F(Cache, ASavedRequestKeepsASignatureThatStillHolds) {
    Request request{.endpoint = "games-settings", .retryRequestFromDisk = true};
    // Values that a careless round trip would change: a double without a short decimal form, a
    // float, a 64-bit integer, text beyond ASCII, and names out of alphabetical order. A change in
    // any type or digit would alter the hash compared below.
    request.requestData.args = {{"z", 1.0 / 3}, {"a", 0.1f}, {"n", std::int64_t{5}}, {"text", "ñ"}};
    // The failure keeps the first request waiting, so that it is saved and sent again after the
    // restart. The other request is not marked for that, and is received once in all.
    Backend().Script("games-settings", 503);
    Ask(request);
    Ask({.endpoint = "parade/levels"});
    Step(ROUND_TRIP);
    m_server->DoOnApplicationPause(true);

    Restart();
    Step(ROUND_TRIP);
    const auto sent = Backend().Received("games-settings");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[1].status, 200);
    EXPECT_EQ(TableOf(sent[1].payload).Get("request_data_hash"), TableOf(sent[0].payload).Get("request_data_hash"));
    EXPECT_THAT(Backend().Received("parade/levels"), SizeIs(1));
}

/// A snapshot of 300 KB, sound but for its first table, which holds more values than one may.
std::string ManyValues() {
    constexpr std::uint8_t TABLE = 8;
    constexpr std::uint8_t LIST = 7;
    // The four bytes of the number as they lie in memory.
    const auto length = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // After the mark comes a table with one entry, whose name is one byte long, "k", and whose
    // value is a list.
    std::string bytes = "TLVC1" + std::string(1, TABLE) + length(1) + length(1) + "k" + std::string(1, LIST);
    const std::string emptyTable = std::string(1, TABLE) + length(0);
    // Each zero byte is one value of the list. With the headers and the two empty tables that
    // follow, this makes 300,030 bytes.
    return bytes + length(300'000) + std::string(300'000, '\0') + emptyTable + emptyTable;
}

TEST_F(Cache, FallsBackToThePreviousGenerationWhenTheFrameIsDamaged) {
    WriteTwoGenerations();
    const std::string good = *Disk().Read(File("dat.gz1"));
    // Changes the lowest bit of one byte in a copy, so the length stays right and `good` can serve
    // every case.
    const auto flipped = [&](std::size_t at) {
        return std::string(good).replace(at, 1, 1, static_cast<char>(good[at] ^ 1));
    };
    // The first four bytes hold the length, lowest byte first: FF FF FF FF is -1 as a signed
    // number, and FF FF FF 7F is 2,147,483,647, far more than the file holds.
    const std::pair<const char*, std::string> damage[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"negative length", "\xFF\xFF\xFF\xFF" + good.substr(4)},
        {"huge length", "\xFF\xFF\xFF\x7F" + good.substr(4)},
        {"wrong length", flipped(0)},
        {"bad checksum", flipped(good.size() - 6)},
    };
    for (const auto& [name, bytes] : damage) {
        SCOPED_TRACE(name);
        Disk().Replace(File("dat.gz1"), bytes);
        Restart();
        // The 1 comes from dat.gz2. Restarting writes nothing, so that file is intact for every
        // case.
        EXPECT_EQ(Gold(), 1);
        EXPECT_THAT(TakeLog(File("dat.gz1") + " is damaged; it is kept as " + File("dat.gz1") + ".damaged"), SizeIs(1));
        EXPECT_EQ(Disk().Read(File("dat.gz1.damaged")), bytes);
        // Leaves the name free for the next case, which expects the same one.
        Disk().Delete(File("dat.gz1.damaged"));
    }

    m_server->WriteOutCache();
    EXPECT_TRUE(CacheFiles::Unframe(*Disk().Read(File("dat.gz2")))) << "the damaged file was rotated in";
}

TEST_F(Cache, ReadsTheChosenGenerationOnceAndTheOlderForms) {
    WriteTwoGenerations();
    // The choice of the second file holds for one start: the first restart reads 1 from dat.gz2,
    // the next one 2 from dat.gz1 again.
    Preferences().SetInt("FILE_TO_LOAD", 2);
    for (const int expected : {1, 2}) {
        Restart();
        EXPECT_EQ(Gold(), expected);
    }

    const std::string content = *CacheFiles::Unframe(*Disk().Read(File("dat.gz1")));
    // The older forms are framed content with zero bytes after it, which must be tolerated, bare
    // content without a frame, and JSON text.
    const std::pair<const char*, std::string> forms[] = {
        {"dat.bz", CacheFiles::Frame(content + std::string(100, '\0'))},
        {"dat", content},
        {"txt", R"({"cached_objects":{"b":{"object_type":"bank","balances":{"gold":2}}},"cached_queue":{
                    "a":{"method":"PUT","endpoint":"kept"},"b":{"method":"DELETE","endpoint":"dropped"}}})"},
    };
    for (const auto& [ending, bytes] : forms) {
        // Clears the files of the previous turn, so that the 2 can come from nowhere but the file
        // put there next.
        m_server->NukeLocalCache();
        Disk().Replace(File(ending), bytes);
        Restart();
        EXPECT_EQ(Gold(), 2) << ending;
    }
    // The JSON form is last in the list, so its queue is the one loaded: the PUT is kept and the
    // DELETE dropped.
    ASSERT_EQ(m_server->GetRequestQueue().size(), 1u);
    EXPECT_EQ(m_server->GetRequestQueue().begin()->second->request.endpoint, "kept");

    m_server->NukeLocalCache();
    // The JSON before the spaces is valid, so the size alone, just over 1 MiB, is why the file is
    // refused.
    const std::string padding(std::size_t{1} << 20, ' ');
    Disk().Replace(File("txt"), R"({"cached_objects":{"b":{"object_type":"bank","balances":{"gold":3}}}})" + padding);
    Restart();
    EXPECT_EQ(Gold(), -1);
    EXPECT_THAT(TakeLog("tolva_cache.txt is too large"), SizeIs(1));
}

TEST_F(Cache, AForeignSnapshotDeletesTheFilesAndLeavesTheBuiltInCache) {
    WriteTwoGenerations();
    const std::string content = *CacheFiles::Unframe(*Disk().Read(File("dat.gz1")));
    // Every cut, from nothing to one byte short, must be refused and not read as a smaller cache.
    for (std::size_t length = 0; length < content.size(); ++length) {
        ASSERT_FALSE(VNServer::Server::CacheSerializer::Decode(content.substr(0, length))) << length;
    }

    VNServer::Server::InstallBuiltInCache();
    // Here the frame is sound and the content is not. Unlike a damaged frame, this does not fall
    // back to dat.gz2: both files go, and the settings come from the built-in cache.
    for (const std::string& snapshot : {std::string("something else"), ManyValues()}) {
        const std::string framed = CacheFiles::Frame(snapshot);
        Disk().Replace(File("dat.gz1"), framed);
        Restart();
        EXPECT_FALSE(Disk().Exists(File("dat.gz1")) || Disk().Exists(File("dat.gz2")));
        EXPECT_TRUE(m_server->GetObjectFromCache<Settings>("settings")->gameplaySettings);
        const auto kept = TakeLog(File("dat.gz1") + " is set aside; it is kept as ");
        ASSERT_THAT(kept, SizeIs(1));
        // The log line ends with the path of the kept copy, so what follows its last space is read
        // as that path.
        EXPECT_EQ(Disk().Read(kept[0].substr(kept[0].rfind(' ') + 1)), framed);
    }
}

TEST_F(Cache, NoRunOfFailedWritesLosesTheLastGoodGeneration) {
    WriteTwoGenerations();
    for (const auto fault : {FaultyFiles::Fault::ONCE, FaultyFiles::Fault::FROM_THEN_ON}) {
        // Moves the fault one file operation further each time, until three writes finish without
        // reaching it; by then each step of a write has failed once.
        for (int operation = 0;; ++operation) {
            const auto snapshot = m_server->GetServerCache().TakeSnapshot();
            CacheFiles files;
            // A clean write first: it pushes the 1 gold out, so both generations hold 2 and either
            // may be the one that survives.
            ASSERT_TRUE(files.ProcessFileCacheWrite(snapshot));
            bool hasFailed = false;
            // Three in a row, one more than there are generations: if a failed write still rotated
            // the files, both good ones would be pushed out.
            for (int write = 0; write < 3; ++write) {
                Disk().FailOperation(operation, fault);
                files.ProcessFileCacheWrite(snapshot);
                hasFailed = hasFailed || Disk().HasFailed();
            }
            // The restart must read from a working disk, so that the result depends on the writes
            // alone.
            Disk().StopFailing();
            Restart();
            ASSERT_EQ(Gold(), 2) << "operation " << operation;
            if (!hasFailed) break;
        }
    }
    EXPECT_THAT(TakeLog("Failed to serialize. Reason: "), testing::Not(IsEmpty()));
}

TEST_F(Cache, WhatIsPutAtAGenerationsNameWhileTheGameRunsIsMovedAsideAndWritingGoesOn) {
    WriteTwoGenerations();
    // The folder is not empty, so a plain removal would fail; opening the pipe could block for
    // want of a partner; the link leads to nothing.
    const std::pair<const char*, std::function<void(const std::string&)>> plants[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
        {"a link", [](const std::string& path) { symlink("elsewhere", path.c_str()); }},
    };
    int gold = 2;
    for (const auto& [kind, plant] : plants) {
        for (const char* ending : {"dat.gz1", "dat.gz2", "dat.new"}) {
            SCOPED_TRACE(fmt::format("{} at {}", kind, ending));
            std::filesystem::remove(File(ending));
            plant(File(ending));
            // Noted before the write, to show below that the thing itself was moved aside, not
            // what a link points to or a copy.
            const platform::Files::Kind planted = Disk().KindOf(File(ending));
            // Each of the nine turns fetches a higher amount, 3 to 11, so a leftover from an
            // earlier turn cannot pass for this one.
            FetchGold(++gold);
            m_server->WriteOutCache(/*threaded=*/true);
            StepFrames();
            Restart();
            EXPECT_EQ(Gold(), gold);
            EXPECT_EQ(Disk().KindOf(File(ending) + ".damaged"), planted);
            std::filesystem::remove_all(File(ending) + ".damaged");
        }
    }
}

TEST_F(Cache, WhatACrashLeftHalfWrittenIsRemovedAtTheNextStart) {
    WriteTwoGenerations();
    // Neither the half-written file nor its temporary forms, numbered or not, may be taken for a
    // generation. Each is logged, which makes the three lines below.
    for (const char* ending : {"dat.new", "dat.new.tmp", "dat.new.tmp-3"}) Disk().Replace(File(ending), "half");
    Restart();
    EXPECT_EQ(Gold(), 2);
    for (const char* ending : {"dat.new", "dat.new.tmp", "dat.new.tmp-3"}) {
        EXPECT_FALSE(Disk().Exists(File(ending))) << ending;
    }
    EXPECT_THAT(TakeLog("that a crash left"), SizeIs(3));
}

TEST_F(Cache, ANewVersionKeepsOnlyWhatThePlayerHolds) {
    FetchGold(5);
    Fetch({.endpoint = "products", .cacheToDisk = true}, R"({"hits":{"p":{"object_type":"product"}}})");
    m_server->WriteOutCache();
    Preferences().SetString("authGameEditionVersion", "1.0");
    // Without a noted version the next start counts as a new one. That start notes "1.0", so the
    // second turn is no longer new, and the product's absence there shows that it was dropped for
    // good.
    Preferences().DeleteKey("installed_on_version_key");

    for (const bool isNewVersion : {true, false}) {
        Restart();
        EXPECT_EQ(m_server->IsNewVersion(), isNewVersion);
        EXPECT_EQ(Gold(), 5);
        EXPECT_FALSE(m_server->GetObjectFromCache("p"));
    }
    EXPECT_EQ(Preferences().GetString("installed_on_version_key"), "1.0");
}

TEST_F(Cache, ANewVersionDuringAFreezeAppliesTheLaterDiffsInOrder) {
    const auto diff = [](const char* fields) { return fmt::format(R"({{"cached_objects":{{"p":{{{}}}}}}})", fields); };
    // Versions are compared number by number: as text, 1.10 would come before 1.2 and be passed
    // over. The line that is no version is skipped, and the line ends are those of Windows.
    engine::Resources::Add("Configs/Diffs/DiffVersions.txt", "1.2\r\nnonsense\r\n1.9\r\n1.10\r\n");
    engine::Resources::Add("Configs/Diffs/1.2.json", diff(R"("code":"too old")"));
    engine::Resources::Add("Configs/Diffs/1.9.json", diff(R"("name":"first","order":9)"));
    engine::Resources::Add("Configs/Diffs/1.10.json", diff(R"("name":"second")"));
    Fetch({.endpoint = "products", .cacheToDisk = true}, R"({"hits":{"p":{"object_type":"product","code":"kept"}}})");
    m_server->WriteOutCache();
    Preferences().SetString("authGameEditionVersion", "1.2");
    // The freeze is why the product is still there, where a new version would otherwise drop it.
    Preferences().SetInt("freezeRequests", 1);

    Restart();
    const auto product = m_server->GetObjectFromCache<Product>("p");
    ASSERT_TRUE(product);
    // The diff of 1.2 itself is not applied, so the code stays. 1.9 sets the name and the order;
    // 1.10 then replaces the name and leaves the order at 9, as a diff changes just the fields it
    // lists.
    EXPECT_EQ(product->code, "kept");
    EXPECT_EQ(product->name, "second");
    EXPECT_EQ(product->order, 9);
}

}  // namespace
