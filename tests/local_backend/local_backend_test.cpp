/*
 * Sends HTTP requests to a LocalBackend and checks its answers, the files in its folder and what
 * it logs. CreatePlayer makes an account with an unsigned POST, Signed turns that account's id and
 * key into a signed request, and Send hands it to a backend over the folder "/b", so state passes
 * from one request to the next through the disk. Several tests damage, remove or replace files
 * between two requests and look at what the next one makes of them.
 */
#include "local_backend/local_backend.h"
#include <fstream>

#include "local_backend/json.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "backend/json/json.h"
#include "backend/model/reading.h"
#include "core/utils/digests.h"
#include "core/utils/encoding.h"
#include "engine/assets/resources.h"
#include "support/engine_test.h"

using namespace VNCore;
using namespace VNServer;
using local_backend::LocalBackend;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// Ends in a slash, so the paths given to Signed have none in front.
const std::string BASE_URL = "https://backend.test/";

struct Account {
    std::string id;
    std::string key;
};

// The body is JSON whose "response" is a text that holds JSON again, so it is decoded twice before
// "resources" can be read.
Table ResourcesOf(const HttpResponse& response) {
    const Table body = Json::TableOrEmpty(Json::Decode(response.body));
    return EntryOf<Table>(Json::TableOrEmpty(Json::Decode(EntryOf<std::string>(body, "response"))), "resources");
}

// The hits are keyed by id, so the first entry of "order" tells which one to take. The answer
// needs at least one entry there for at(0).
Table FirstHit(const HttpResponse& response) {
    const Table resources = ResourcesOf(response);
    return EntryOf<Table>(EntryOf<Table>(resources, "hits"), TextsOf(EntryOf<List>(resources, "order")).at(0));
}

// The hash is an HMAC over the exact text in `data`, so that same string has to be sent along;
// encoding the table a second time might give other bytes. The full URL is part of the text, which
// ties a signature to one path.
HttpRequest Signed(const Account& account, const std::string& method, const std::string& path, const Table& args = {}) {
    const std::string data = Json::Encode(Table{{"args", args}, {"time", 1}, {"uri", BASE_URL + path}});
    const Table payload{{"request_data", data},
                        {"request_data_hash", Utils::Crypto::GetHMAC(account.key, data)},
                        {"auth_player_id", account.id}};
    // Methods other than GET carry the three fields as a JSON body; a GET carries them as escaped
    // query parameters.
    if (method != "GET") return {.method = method, .url = BASE_URL + path, .body = Json::Encode(payload)};

    std::string url = BASE_URL + path + "?";
    for (const auto& [key, value] : payload) url += key + "=" + Utils::EscapeUrl(*value.As<std::string>()) + "&";
    // Names no method, so a GET relies on the default of HttpRequest.
    return {.url = url};
}

class LocalBackendTest : public test::EngineTest {
protected:
    /// Every request meets a backend that has only just started, so whatever it remembers came from its folder.
    HttpResponse Send(const HttpRequest& request) {
        return LocalBackend(Disk(), Clock(), DataFolder() + "/b").Handle(request);
    }

    // The key stands beside the hits in the answer, not inside the player's record. Two calls send
    // the same install_id, and the tests still count on getting two different players.
    Account CreatePlayer() {
        const HttpResponse created =
            Send({.method = "POST", .url = BASE_URL + "users", .body = R"({"game_id":"parade","install_id":"i"})"});
        return {EntryOf<std::string>(FirstHit(created), "object_id"),
                EntryOf<std::string>(ResourcesOf(created), "creation_key")};
    }
};

// The statuses tell the stages apart: 401 when the signature does not hold, 403 when it holds but
// the record is another player's, 404 when a signed path leads nowhere, and 400 when the body
// cannot be read.
TEST_F(LocalBackendTest, ServesOnlyWhatAPlayerSignedForThatPath) {
    const Account player = CreatePlayer();
    const Account other = CreatePlayer();
    HttpRequest replayed = Signed(player, "GET", "games-settings");
    // Swaps the path in the finished URL while the signed uri in its query still says
    // "games-settings". The path starts right after BASE_URL, hence the offset.
    replayed.url.replace(BASE_URL.size(), std::string("games-settings").size(), "parade/levels");

    // The id "../secret" would lead out of the players folder if it became part of a file name.
    // The query "?%&=&%4" has broken escapes, which must end in a plain 401. The 200,000 open
    // brackets would take a parser that recurses without a limit very deep.
    const struct {
        const char* name;
        HttpRequest request;
        int status;
    } cases[] = {
        {"his own record", Signed(player, "GET", "users/" + player.id), 200},
        {"another's record", Signed(player, "GET", "users/" + other.id), 403},
        {"a change to another's record", Signed(player, "PUT", "users/" + other.id), 403},
        {"another's key", Signed({player.id, other.key}, "GET", "games-settings"), 401},
        {"a path as the id", Signed({"../secret", player.key}, "GET", "games-settings"), 401},
        {"no signature", {.url = BASE_URL + "games-settings?%&=&%4"}, 401},
        {"signed for another path", replayed, 401},
        {"an unknown path", Signed(player, "GET", "nothing"), 404},
        {"a bottomless body", {.method = "POST", .url = BASE_URL + "users", .body = std::string(200'000, '[')}, 400},
    };
    for (const auto& [name, request, status] : cases) EXPECT_EQ(Send(request).status, status) << name;
}

TEST_F(LocalBackendTest, StampsRiseWithEveryChangeEvenWhileTheClockStands) {
    const Account player = CreatePlayer();
    const auto rename = [&](const char* name) {
        return *FirstHit(Send(Signed(player, "PUT", "users/" + player.id, {{"name", name}})))
                    .Get("updated_on")
                    .AsInteger();
    };
    // Putting the same name again is no change and must keep the stamp; only another name raises
    // it, although nothing here moves the clock on.
    const std::int64_t first = rename("Ada");
    EXPECT_EQ(rename("Ada"), first);
    EXPECT_GT(rename("Bea"), first);

    const auto settingsStamp = [&] {
        return *FirstHit(Send(Signed(player, "GET", "games-settings"))).Get("updated_on").AsInteger();
    };
    const std::int64_t served = settingsStamp();
    // The clock goes back, yet unchanged settings keep their stamp. The edited settings below must
    // then get a higher one, so a stamp taken from the clock alone would not do.
    Clock().JumpEpoch(-5000);
    EXPECT_EQ(settingsStamp(), served);
    engine::Resources::Add("Configs/DefaultGameSettings.json", R"({"gameID":"parade","abGroup":"edited"})");
    EXPECT_GT(settingsStamp(), served);
}

TEST_F(LocalBackendTest, AChangeThatCannotBeSavedIsAnErrorAndChangesNothing) {
    const Account player = CreatePlayer();
    // From the first disk operation on, each one fails, so the PUT finds no way to save and has to
    // answer 500.
    Disk().FailOperation(0, test::FaultyFiles::Fault::FROM_THEN_ON);
    EXPECT_EQ(Send(Signed(player, "PUT", "users/" + player.id, {{"name", "Ada"}})).status, 500);
    Disk().StopFailing();
    // Read after the disk works again. A new player has no name, so finding one would mean that
    // part of the failed change was stored.
    EXPECT_FALSE(FirstHit(Send(Signed(player, "GET", "users/" + player.id))).Contains("name"));
}

TEST_F(LocalBackendTest, WhatIsPutAtARecordsNameIsMovedAsideWholeAndTheNextChangeIsSaved) {
    const Account player = CreatePlayer();
    const std::string path = DataFolder() + "/b/players/" + player.id + ".json";
    // Each plant is something that a plain write cannot treat as a file: a folder that is not
    // empty cannot be replaced by a rename, opening a pipe to read can block until a writer comes,
    // and the link points to nothing.
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a folder", [&] { std::filesystem::create_directories(path + "/inside"); }},
        {"a pipe", [&] { mkfifo(path.c_str(), 0600); }},
        {"a link", [&] { symlink("elsewhere", path.c_str()); }},
    };
    for (const auto& [kind, plant] : plants) {
        SCOPED_TRACE(kind);
        std::filesystem::remove(path);
        plant();
        // Remembered before the request, to show that the planted thing itself was moved aside and
        // not a copy or the target of the link.
        const platform::Files::Kind planted = Disk().KindOf(path);
        // The name differs in each round, so the GET that follows proves that this round's change
        // was saved.
        EXPECT_EQ(Send(Signed(player, "PUT", "users/" + player.id, {{"name", kind}})).status, 200);
        EXPECT_EQ(EntryOf<std::string>(FirstHit(Send(Signed(player, "GET", "users/" + player.id))), "name"), kind);
        EXPECT_EQ(Disk().KindOf(path + ".damaged"), planted);
        // Frees the ".damaged" name for the next round. The planted folder has a folder inside, so
        // a plain remove would fail.
        std::filesystem::remove_all(path + ".damaged");
    }
}

TEST_F(LocalBackendTest, ADamagedFileOfItsFolderIsKeptAsideOnce) {
    const Account player = CreatePlayer();
    const auto fetch = [&] { return Send(Signed(player, "GET", "games-settings")); };
    // Everything has to work before the damage, or the log lines below would prove nothing.
    ASSERT_EQ(fetch().status, 200);
    const std::string folder = DataFolder() + "/b/";
    for (const std::string& name :
         {"players/" + player.id + ".json", std::string("catalogue.json"), std::string("secret")}) {
        SCOPED_TRACE(name);
        const std::string path = folder + name;
        const std::string damaged = "\x1F\x8B not what was written";
        Disk().Replace(path, damaged);
        // The answer itself is left unchecked; what counts is the log line and the copy kept
        // aside.
        fetch();
        EXPECT_THAT(TakeLog(fmt::format("{} is damaged; it is kept as {}.damaged", path, path)), testing::SizeIs(1));
        EXPECT_EQ(Disk().Read(path + ".damaged"), damaged);
        fetch();
        // The first line has already been taken from the log, so an empty result means that the
        // second fetch, by a fresh backend, found nothing damaged any more.
        EXPECT_THAT(TakeLog("is damaged"), testing::IsEmpty());
    }
}

TEST_F(LocalBackendTest, ItsFilesKeepAGenerationBeforeAndLoseTheDraftsACrashLeft) {
    const Account player = CreatePlayer();
    // Two changes are needed: the second leaves "second" in the current file and "first" in the
    // generation before, which is what must come back once the current file is gone.
    for (const char* name : {"first", "second"}) {
        ASSERT_EQ(Send(Signed(player, "PUT", "users/" + player.id, {{"name", name}})).status, 200);
    }
    const std::string folder = DataFolder() + "/b/";
    std::filesystem::remove(folder + "players/" + player.id + ".json");
    // The file "secret" goes too, and the signed GET must still be accepted.
    std::filesystem::remove(folder + "secret");
    for (const std::string& draft : {folder + "catalogue.json.tmp", folder + "players/" + player.id + ".json.tmp-3"}) {
        std::ofstream(draft) << "draft";
    }
    const HttpResponse fetched = Send(Signed(player, "GET", "users/" + player.id));
    ASSERT_EQ(fetched.status, 200);
    EXPECT_EQ(EntryOf<std::string>(FirstHit(fetched), "name"), "first");
    EXPECT_FALSE(Disk().Exists(folder + "catalogue.json.tmp"));
    EXPECT_FALSE(Disk().Exists(folder + "players/" + player.id + ".json.tmp-3"));
    TakeLog("generation before");
}

TEST_F(LocalBackendTest, RemembersTheLatestRequestsWithinABudget) {
    using namespace testing;
    // One backend serves the whole test, unlike in Send, because the received requests are asked
    // from the object itself.
    LocalBackend backend(Disk(), Clock(), DataFolder() + "/b");
    const std::string filler(10'000, 'x');
    for (int index = 0; index < 100; ++index) {
        backend.Handle({.method = "POST",
                        .url = BASE_URL + "nowhere/" + std::to_string(index),
                        .body = R"({"filler":")" + filler + R"("})"});
    }
    const std::vector<LocalBackend::Exchange> kept = backend.Received();
    // The hundred bodies of about 10,000 bytes come to roughly 1 MB, and between 6 and 29 of them
    // may remain. The bounds are loose on purpose of the budget, not of a count.
    EXPECT_THAT(kept, SizeIs(AllOf(Gt(5), Lt(30))));
    EXPECT_EQ(kept.back().path, "nowhere/99");

    // This body of 1,048,576 bytes pushes out all the older requests but is itself kept, so the
    // latest request is there whatever its size.
    backend.Handle({.method = "POST", .url = BASE_URL + "nowhere/large", .body = std::string(1 << 20, 'y')});
    EXPECT_THAT(backend.Received(), ElementsAre(Field(&LocalBackend::Exchange::path, "nowhere/large")));
}

TEST_F(LocalBackendTest, ATextOfTooManyValuesOrTooDeepReadsAsNoObject) {
    // Gives an object with a list of `count` zeros; the first is written before the loop, which
    // therefore starts at 1.
    const auto listOf = [](int count) {
        std::string list = R"({"list":[0)";
        for (int index = 1; index < count; ++index) list += ",0";
        return list + "]}";
    };
    // The limit on values lies somewhere between these two counts.
    EXPECT_EQ(local_backend::ParseObject(listOf(200'000)).at("list").size(), 200'000U);
    EXPECT_TRUE(local_backend::ParseObject(listOf(300'000)).empty());
    EXPECT_TRUE(local_backend::ParseObject(std::string(100, '[') + std::string(100, ']')).empty());
    // The brackets are balanced, so the text is valid JSON and only its depth can be the reason.
    // The line before has no object at its root either; this one does.
    EXPECT_TRUE(local_backend::ParseObject(R"({"a":)" + std::string(100, '[') + std::string(100, ']') + "}").empty());
}

}  // namespace

namespace {

TEST_F(LocalBackendTest, ADamagedRecordIsTakenFromTheGenerationBeforeAndTheRestIsKept) {
    using local_backend::Json;
    const Account player = CreatePlayer();
    const auto name = [&] {
        return EntryOf<std::string>(FirstHit(Send(Signed(player, "GET", "users/" + player.id))), "name");
    };
    const auto coins = [&] {
        const Table bank = FirstHit(Send(Signed(player, "GET", "bank")));
        return *EntryOf<Table>(bank, "balances").Get("coin").AsInteger();
    };
    const std::string path = DataFolder() + "/b/players/" + player.id + ".json";
    const std::string bankId = "bank_" + player.id;
    ASSERT_EQ(Send(Signed(player, "PUT", "users/" + player.id, {{"name", "first"}})).status, 200);
    // Asked between the two changes, so that the bank is already in the file that the second PUT
    // turns into the generation before.
    const std::int64_t gift = coins();
    ASSERT_EQ(Send(Signed(player, "PUT", "users/" + player.id, {{"name", "second"}})).status, 200);
    const Json current = local_backend::ParseObject(*Disk().Read(path));
    // Written anew from the parsed records, so that the cases below edit text in the form that
    // ToText gives.
    const std::string currentText = local_backend::ToText(current);

    // Each replaces the player's file; the generation before holds "first" and the gift.
    const auto with = [&](const std::string& id, const std::string& member, const Json& value) {
        // An empty member replaces the whole record, any other just that member of it.
        Json records = current;
        (member.empty() ? records[id] : records[id][member]) = value;
        return local_backend::ToText(records);
    };
    const auto replaced = [&](const std::string& part, const std::string& by) {
        std::string text = currentText;
        // If the part were not there, find would give npos and replace would throw, so a case
        // cannot pass without having done its damage.
        return text.replace(text.find(part), part.size(), by);
    };
    // `isBank` tells which of the two records is damaged. The first case cuts off the closing
    // brace of the file, adds the player's id a second time and closes both again, so a reader
    // that takes the last of two equal keys would see "old" and one that takes the first would see
    // "second"; the answer must be "first".
    const struct {
        const char* damage;
        bool isBank;
        std::string text;
    } cases[] = {
        {"the record again, older", false,
         currentText.substr(0, currentText.size() - 1) + ",\"" + player.id + "\":{\"object_id\":\"" + player.id +
             R"(","object_type":"player","name":"old"}})"},
        {"a key twice inside the record", false, replaced(R"("name":"second")", R"("name":"second","name":"old")")},
        {"the record as a number", false, with(player.id, "", 5)},
        {"the record under another id", false, with(player.id, "object_id", "someone")},
        {"balances as a text", true, with(bankId, "balances", "x")},
        {"a balance as a text", true, with(bankId, "balances", Json{{"coin", "x"}})},
        {"a balance past what is kept", true, with(bankId, "balances", Json{{"coin", 1LL << 40}})},
    };
    for (const auto& [damage, isBank, text] : cases) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(Disk().Replace(path, text));
        const std::string previous = *Disk().Read(path + ".previous");

        // Coins are turned into text so that one comparison serves both kinds of record.
        EXPECT_EQ(isBank ? std::to_string(coins()) : name(), isBank ? std::to_string(gift) : "first");
        EXPECT_THAT(TakeLog("is damaged; it is taken from the generation before"), testing::SizeIs(1));
        // Nothing removes these files between the cases, so once there is a ".damaged-2" it has to
        // hold the text of the latest case.
        EXPECT_EQ(
            Disk().Exists(path + ".damaged-2") ? Disk().Read(path + ".damaged-2") : Disk().Read(path + ".damaged"),
            text);
        // Repairing must not push the damaged file into the generation before, or the good copy
        // would be lost.
        EXPECT_EQ(Disk().Read(path + ".previous"), previous);
        // Whatever else the file held is still there, and the damage is logged no more.
        EXPECT_EQ(isBank ? name() : std::to_string(coins()), isBank ? "second" : std::to_string(gift));
        EXPECT_THAT(TakeLog("is damaged"), testing::IsEmpty());
        // Shows that saving still works after a repair. The save may change the generation before,
        // so the remembered text is put back and the next case starts from "first" and the gift
        // again.
        ASSERT_EQ(Send(Signed(player, "PUT", "users/" + player.id, {{"name", "second"}})).status, 200);
        ASSERT_TRUE(Disk().Replace(path + ".previous", previous));
    }
}

}  // namespace
