/*
 * Receives events, records and ad impressions and appends them to three logs that share one store.
 * Each handler checks its input and shapes it into a list, and Log then merges that list with what
 * is held, trims it and saves it at once. Events and impressions need a signed player and carry
 * his id, while records are taken from anyone as a bare body.
 */
#include <algorithm>

#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

constexpr std::ptrdiff_t LOG_LENGTH = 200;

/// Adds to one of the logs, which keeps its newest entries.
void Log(const Store& store, const std::string& name, const Json& newEntries) {
    Shelf logs = store.OpenLogs();
    const Json& held = MemberOf(logs.Find(name), "entries");
    Json entries = held.is_array() ? held : Json::array();
    // What was under way when the game closed comes again at its next start.
    for (const Json& entry : newEntries) {
        // The search goes through what was held before this request, so two equal entries within
        // one request are both kept.
        if (std::find(held.begin(), held.end(), entry) == held.end()) entries.push_back(entry);
    }
    // New entries stand at the end, so the oldest go first: 195 held and 10 new make 205, and the
    // first 5 are dropped.
    if (std::ssize(entries) > LOG_LENGTH) entries.erase(entries.begin(), entries.end() - LOG_LENGTH);
    logs.Put(name, "log", {{"entries", std::move(entries)}});
    logs.Save();
}

/// The objects of a text that holds them back to back; none when it holds anything else.
Json SplitObjects(std::string_view text) {
    // Tracks the depth of the braces and cuts where it returns to 0. Braces inside quoted text do
    // not count, so {"a":"}"}{"b":1} gives two objects.
    Json objects = Json::array();
    std::size_t start = 0;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (inText && letter == '\\') {
            // Skips the escaped character, so that \" does not end the text.
            ++at;
        } else if (letter == '"') {
            inText = !inText;
        } else if (!inText && letter == '{') {
            ++depth;
        } else if (!inText && letter == '}' && --depth == 0) {
            // The slice begins where the last object ended, so stray text between two objects
            // lands in it and has to get past the parser.
            objects.push_back(ParseObject(text.substr(start, at + 1 - start)));
            // An object without members is empty as well, so a single {} has the whole body
            // refused.
            if (objects.back().empty()) return Json::array();
            start = at + 1;
        }
    }
    // Anything left after the last closing brace, even a line break, leaves start short of the end
    // and gives no objects.
    return start == text.size() ? objects : Json::array();
}

Reply PostEvents(Call& call) {
    Json events = MemberOf(call.message.args, "events");
    if (!events.is_array()) return Reply::Error(BAD_REQUEST, "\"events\" must be a list");
    for (Json& event : events) {
        if (!event.is_object()) return Reply::Error(BAD_REQUEST, "An event must be an object");
        // Overwrites an id that the client may have sent, so the log names the player who signed.
        event["player_id"] = call.player->Id();
    }
    Log(call.store, "events", events);
    return Reply(CREATED);
}

Reply PostRecords(Call& call) {
    // Reads the body itself rather than the parsed arguments, because objects back to back are not
    // one JSON document.
    const Json records = SplitObjects(call.request.body);
    if (records.empty()) return Reply::Error(BAD_REQUEST, "The body must be JSON objects, back to back");
    Log(call.store, "records", records);
    return Reply::Raw({.status = OK});
}

Reply PostImpression(Call& call) {
    Json impression = {{"player_id", call.player->Id()}};
    for (const char* key : {"vendor_id", "ildr_response", "device_time_ms", "client_unique_id"}) {
        // Just these four arguments are logged, and others that the client sends are left out.
        impression[key] = MemberOf(call.message.args, key);
    }
    if (!impression["ildr_response"].is_string()) return Reply::Error(BAD_REQUEST, "\"ildr_response\" must be a text");
    // Log goes through the elements of what it gets, so the single impression has to be wrapped in
    // a list.
    Log(call.store, "impressions", Json::array({impression}));
    return Reply(CREATED);
}

const Endpoint POST_IMPRESSION("POST", "mopub-impressions", &PostImpression);
const Endpoint POST_EVENTS("POST", "analytics_events", &PostEvents);
const Endpoint POST_RECORDS("POST", "vornel-uat-events", &PostRecords, Endpoint::Access::ANYONE);

}  // namespace

}  // namespace local_backend
