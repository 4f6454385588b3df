/*
 * Serves the shop's catalogue and keeps each player's bank and inventory. The catalogue handlers
 * share ServeCatalogue, which copies records from the data file to the common shelf. The holdings
 * change through PostLedger: it reads the client's queue, sorts it, applies what is new and
 * remembers the last index, so a queue may be sent again without counting twice. HoldingsOf opens
 * a bank or inventory at first need, for reading and for changing alike.
 */
#include <algorithm>

#include "engine/base/saturate.h"
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

constexpr auto DATA_FILE = "Configs/EconomyCatalogue";
constexpr auto BANK = "bank";
constexpr auto INVENTORY = "base_inventory";
constexpr auto HISTORY = "mutation_history_data";

/// The data file lists the records of each type; a record's id is its type and its "code".
Reply ServeCatalogue(Call& call, const char* hitType, std::initializer_list<const char*> helperTypes) {
    const Json catalogue = ReadDataFile(DATA_FILE);
    const auto shelve = [&](const std::string& type, const Json& record) {
        // A currency with the code "gem" gets the id "currency_gem". The type in front keeps equal
        // codes of two types apart.
        return call.Catalogue().Put(type + "_" + TextOf(record, "code"), type, record);
    };

    Reply reply;
    // Records of the type asked for are hits, and those of the related types go along as helpers.
    for (const Json& record : MemberOf(catalogue, hitType)) reply.Hit(shelve(hitType, record));
    for (const char* type : helperTypes) {
        for (const Json& record : MemberOf(catalogue, type)) reply.Helper(shelve(type, record));
    }
    return reply;
}

Reply GetProducts(Call& call) {
    return ServeCatalogue(call, "product", {"product_category", "product_special_offer"});
}

Reply GetCurrencies(Call& call) {
    return ServeCatalogue(call, "currency", {});
}

Reply GetInventoryItems(Call& call) {
    return ServeCatalogue(call, "inventory_item", {"inventory_group", "inventory_item_category", "item_rarity"});
}

Json RegistrationGifts() {
    // Read when a bank is opened, so a later change of the gifts in the data file does not reach
    // banks that exist already.
    const Json catalogue = ReadDataFile(DATA_FILE);
    Json balances = Json::object();
    for (const Json& currency : MemberOf(catalogue, "currency")) {
        balances[TextOf(currency, "code")] = IntegerOf(currency, "gifted_at_registration");
    }
    return balances;
}

/// The player's bank or inventory, opened if he has none yet.
Json HoldingsOf(Player& player, const std::string& type) {
    // The result is a copy, so a caller can change it freely, but must Put it back for the change
    // to count.
    const Json& record = player.Find(type);
    if (!record.is_null()) return record;
    // Even a GET can create the record. Run saves it after the handler succeeds, so the gifts are
    // given once and not at each request.
    if (type == BANK) return player.Put(type, {{"balances", RegistrationGifts()}});
    return player.Put(type, {{"balances", Json::object()}, {"player_id", player.Id()}});
}

Reply GetBank(Call& call) {
    return Reply().Hit(HoldingsOf(*call.player, BANK));
}

Reply GetInventory(Call& call) {
    return Reply().Hit(HoldingsOf(*call.player, INVENTORY));
}

/// One entry of a client's ledger.
struct Mutation {
    std::int64_t index = 0;
    // Either BANK or INVENTORY, which is also the type of the record to change.
    std::string holdings;
    // A currency code for the bank, an item code for the inventory.
    std::string code;
    std::int64_t amount = 0;
};

std::optional<Mutation> ReadMutation(const Json& entry) {
    const Json& parameters = MemberOf(entry, "parameters");
    const std::string holdings = TextOf(entry, "object_type");
    const std::int64_t index = IntegerOf(entry, "mutation_index");
    // An index must lie between 1 and 2147483647, and the amount must be a whole JSON number: 2.5
    // or "3" is refused.
    if (index < 1 || !std::in_range<std::int32_t>(index) || (holdings != BANK && holdings != INVENTORY) ||
        !MemberOf(parameters, "amount").is_number_integer()) {
        return std::nullopt;
    }
    return Mutation{index, holdings, TextOf(parameters, holdings == BANK ? "currency_code" : "item_code"),
                    IntegerOf(parameters, "amount")};
}

/// A balance may go below 0: the client has already handed out what was bought, perhaps long ago and offline.
void Apply(Player& player, const Mutation& mutation) {
    Json record = HoldingsOf(player, mutation.holdings);
    // The sum is formed in 64 bits and then clamped to 32, so 2147483640 plus 100 is stored as
    // 2147483647 and does not wrap to a negative balance.
    const std::int64_t sum = engine::SaturatingAdd(IntegerOf(record["balances"], mutation.code), mutation.amount);
    record["balances"][mutation.code] = engine::SaturatingCast<std::int32_t>(sum);
    player.Put(mutation.holdings, std::move(record));
}

Reply PostLedger(Call& call) {
    const Json& queue = MemberOf(call.message.args, "queue");
    if (!queue.is_array()) return Reply::Error(BAD_REQUEST, "\"queue\" must be a list");

    std::vector<Mutation> mutations;
    for (const Json& entry : queue) {
        // The whole queue is read before anything is applied, so one bad entry refuses all of it
        // and no balance moves.
        const auto mutation = ReadMutation(entry);
        if (!mutation) return Reply::Error(BAD_REQUEST, "A mutation needs an index, an object type and an amount");
        mutations.push_back(*mutation);
    }
    // The loop below skips what is not above the last index applied. Unsorted, a 5 ahead of a 4
    // would make it lose the 4.
    std::ranges::stable_sort(mutations, {}, &Mutation::index);

    Player& player = *call.player;
    std::int64_t applied = IntegerOf(player.Find(HISTORY), "current_mutation_index");
    for (const Mutation& mutation : mutations) {
        // With 3 applied and a queue of 5, 3 and 4, the 3 is skipped, 4 and 5 are applied and the
        // mark becomes 5. Of two entries with the same index, the one that came first in the queue
        // counts.
        if (mutation.index <= applied) continue;
        Apply(player, mutation);
        applied = mutation.index;
    }

    Reply reply;
    // Sent even when nothing was new, so the client learns how far its ledger has been applied.
    reply.Hit(player.Put(HISTORY, {{"current_mutation_index", applied}}));
    for (const Json& type : MemberOf(call.message.args, "returned_object_types")) {
        // Read after the loop, so the balances include this queue. Other type names are passed
        // over without an error.
        if (type == BANK || type == INVENTORY) reply.Helper(HoldingsOf(player, type));
    }
    return reply;
}

const Endpoint GET_PRODUCTS("GET", "products", &GetProducts);
const Endpoint GET_CURRENCIES("GET", "currencies", &GetCurrencies);
const Endpoint GET_INVENTORY_ITEMS("GET", "inventory-items", &GetInventoryItems);
const Endpoint GET_BANK("GET", "bank", &GetBank);
const Endpoint GET_INVENTORY("GET", "inventory", &GetInventory);
const Endpoint POST_LEDGER("POST", "partial-online-data", &PostLedger);

}  // namespace

}  // namespace local_backend
