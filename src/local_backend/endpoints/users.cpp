/*
 * Creates, reads and updates a player's record. Each handler starts from ActiveRecord, which loads
 * or begins the record, makes its changes on that copy and passes it to WithPlayer, which stores
 * it and answers with it. CreateUser has to place a new player in the call first, because
 * ActiveRecord reads from there.
 */
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

/// What an update may set.
constexpr const char* EDITABLE_TEXTS[] = {
    "country", "name", "push_notification_token", "advertising_id", "vendor_id", "adjust_id", "facebook_business_token",
};

/// The player's record, or a first one, marked as active now.
Json ActiveRecord(const Call& call) {
    Json record = call.player->Find("player");
    if (!record.is_object())
        record = {{"status", "active"}, {"player_type", "regular_player"}, {"record_analytics", true}};
    // WithPlayer stores this time, so even a GET writes the player's record.
    record["last_active"] = call.store.Now();
    return record;
}

Reply WithPlayer(Status code, Player& player, const Json& record) {
    Reply reply(code);
    reply.Hit(player.Put("player", record));
    return reply.Helper(player.Find("gdpr_consent_record"));
}

Reply CreateUser(Call& call) {
    const Json& payload = call.message.payload;
    // TextOf gives "" for a member that is missing or no text, so both are refused here as well.
    if (TextOf(payload, "game_id") != "parade" || TextOf(payload, "install_id").empty()) {
        return Reply::Error(BAD_REQUEST, "A player needs this game's id and an install id");
    }

    Player& player = call.player.emplace(call.store.NewPlayer());
    Json record = ActiveRecord(call);
    for (const char* key : {"install_id", "vendor_id", "locale", "client_ab_groups"}) {
        if (payload.contains(key)) record[key] = payload[key];
    }

    // Even an empty record matters: it tells the game to send an answer that was given offline.
    player.Put("gdpr_consent_record", {{"consents", Json::array()}});

    // The consent record has to be stored by now, as WithPlayer looks it up for the helper
    // objects.
    Reply reply = WithPlayer(CREATED, player, record);
    reply.Resources()["creation_key"] = call.store.SigningKeyOf(player.Id());
    return reply;
}

Reply GetUser(Call& call) {
    if (call.rest != call.player->Id()) return Reply::Error(FORBIDDEN, "That is another player");
    return WithPlayer(OK, *call.player, ActiveRecord(call));
}

Reply UpdateUser(Call& call) {
    if (call.rest != call.player->Id()) return Reply::Error(FORBIDDEN, "That is another player");

    const Json& args = call.message.args;
    Json record = ActiveRecord(call);
    for (const char* key : EDITABLE_TEXTS) {
        // A value of another type leaves the field as it was: a "name" of 5 keeps the old name.
        if (MemberOf(args, key).is_string()) record[key] = args[key];
    }
    // The first push turns the absent member into a list; later updates append to it, so earlier
    // entries stay.
    if (MemberOf(args, "acquisition").is_object()) record["acquisition"].push_back(args["acquisition"]);
    return WithPlayer(UPDATED, *call.player, record);
}

const Endpoint CREATE_USER("POST", "users", &CreateUser, Endpoint::Access::ANYONE);
const Endpoint GET_USER("GET", "users/*", &GetUser);
const Endpoint UPDATE_USER("PUT", "users/*", &UpdateUser);

}  // namespace

}  // namespace local_backend
