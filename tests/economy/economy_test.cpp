/*
 * Connects the economy tests to a backend that runs inside the test process and answers the
 * requests sent to the local backend address. It keeps its data in a folder on the test's disk, so
 * a new backend in a later session goes on from the same balances. The helpers script catalogues,
 * move through sessions, and read back both the requests the backend received and the balances it
 * stored.
 */
#include "economy/economy_test.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include "backend/server_access.h"
#include "platform/app_config.h"

using namespace VNCore;

namespace test {

namespace {

const Value& Member(const Value& object, std::string_view key) {
    return object.As<Table>()->Get(key);
}

// Keys the records by object_id and gives those without one a name made of the prefix and the
// count so far: a third record of "products" gets "products_hit2".
Table ById(std::string_view records, const std::string& idPrefix) {
    const Value list = VNServer::Json::Decode(records).value();
    Table byId;
    for (const Value& entry : *list.As<List>()) {
        Table record = *entry.As<Table>();
        if (!record.Contains("object_id")) record.Set("object_id", idPrefix + std::to_string(byId.size()));
        record.Set("updated_on", 1);
        byId.Set(*record.Get("object_id").As<std::string>(), record);
    }
    return byId;
}

// Gives the form "3:coin-250", which is index, code and amount; the + in the format prints the
// sign of positive amounts too.
std::string Summary(const Value& mutation) {
    const Value& parameters = Member(mutation, "parameters");
    const bool isBank = Member(mutation, "object_type") == "bank";
    return fmt::format("{}:{}{:+}", *Member(mutation, "mutation_index").AsInteger(),
                       *Member(parameters, isBank ? "currency_code" : "item_code").As<std::string>(),
                       *Member(parameters, "amount").AsInteger());
}

}  // namespace

// With the automatic start off, a test can still change m_setup before Connect or Session starts
// the framework.
EconomyTest::EconomyTest() {
    m_setup.startAtOnce = false;
    m_setup.localBackend = false;
}

void EconomyTest::Connect() {
    Start();
    StartBackend();
}

void EconomyTest::StartBackend() {
    m_backend = std::make_unique<local_backend::LocalBackend>(Disk(), Clock(), DataFolder() + "/backend");
    Network().On(std::string(platform::AppConfig::LOCAL_BACKEND_URL), [this](const platform::HttpRequest& request) {
        platform::HttpResponse response = m_backend->Handle(request);
        // m_tamper is looked up at each request, so a test may set it after connecting. It touches
        // only answers to the ledger.
        if (m_tamper && request.url.find(LEDGER) != std::string::npos) m_tamper(response);
        return response;
    });
}

void EconomyTest::Open() {
    Boot();
    FinishLoading();
    Step(3 * ROUND_TRIP);
}

// The hour is added to m_setup for good, so successive sessions lie an hour apart.
void EconomyTest::Session(const std::function<void()>& body) {
    m_setup.epochMilliseconds += 3'600'000;
    Launch([&] {
        StartBackend();
        Open();
        body();
    });
}

void EconomyTest::Die() {
    // _exit does not flush the stdio buffers, so output still waiting in them would be lost
    // without this.
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
}

void EconomyTest::Serve(const std::string& path, std::string_view hits, std::string_view helpers) {
    const Table resources{{"hits", ById(hits, path + "_hit")}, {"helper_objects", ById(helpers, path + "_helper")}};
    m_backend->ScriptResources(path, VNServer::Json::Encode(resources));
}

EconomyTest::Sends EconomyTest::Sent() const {
    Sends sends;
    for (const auto& exchange : m_backend->Received(LEDGER)) {
        const Value args = VNServer::Json::Decode(exchange.args).value();
        std::vector<std::string> entries;
        for (const Value& mutation : *Member(args, "queue").As<List>()) entries.push_back(Summary(mutation));
        sends.push_back(fmt::to_string(fmt::join(entries, " ")));
    }
    return sends;
}

// Reads the stored player file, not the client's view. Coins are under the bank and any other code
// under the inventory; a code without a balance counts as 0.
std::int64_t EconomyTest::OnBackend(const std::string& code) {
    const std::string player = Arbor::Server()->GetPlayerID();
    const Value shelf =
        VNServer::Json::Decode(Disk().Read(DataFolder() + "/backend/players/" + player + ".json").value()).value();
    const Value& record = Member(shelf, (code == "coin" ? "bank_" : "base_inventory_") + player);
    return Member(Member(record, "balances"), code).AsInteger().value_or(0);
}

}  // namespace test
