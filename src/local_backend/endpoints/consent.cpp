/*
 * Stores a player's consent answers in one record. PutConsent copies the held list, checks and
 * merges the incoming answers one by one, and puts the result back at the end. An invalid answer
 * thus leaves the record as it was, even when earlier ones in the same request were good.
 */
#include <algorithm>

#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

constexpr auto RECORD_TYPE = "gdpr_consent_record";
constexpr std::size_t MAX_CONSENTS = 100;

/// Keeps one answer for each consent id. Requests may be retried out of order, so the device's time decides.
void Merge(Json& consents, const Json& answer) {
    // If the held answer has time 20, a late one with time 10 is dropped, while 20 or 30 replaces
    // it. On equal times the last to arrive wins.
    const auto held = std::find_if(consents.begin(), consents.end(), [&](const Json& consent) {
        return TextOf(consent, "consent_id") == TextOf(answer, "consent_id");
    });
    if (held == consents.end()) {
        consents.push_back(answer);
    } else if (IntegerOf(answer, "device_time") >= IntegerOf(*held, "device_time")) {
        *held = answer;
    }
}

Reply PutConsent(Call& call) {
    const Json& answers = MemberOf(call.message.args, "consent_list");
    if (!answers.is_array()) return Reply::Error(BAD_REQUEST, "\"consent_list\" must be a list");

    Json consents = MemberOf(call.player->Find(RECORD_TYPE), "consents");
    if (!consents.is_array()) consents = Json::array();
    for (const Json& answer : answers) {
        const std::string id = TextOf(answer, "consent_id");
        const std::string status = TextOf(answer, "status");
        if (id.empty() || (status != "consented" && status != "refused")) {
            return Reply::Error(BAD_REQUEST, "An answer needs a consent id, and is \"consented\" or \"refused\"");
        }
        // Built anew from the three known fields, so other members that the client sends are not
        // stored.
        Merge(consents, {{"consent_id", id}, {"status", status}, {"device_time", IntegerOf(answer, "device_time")}});
        // Counted after the merge, so repeated ids take no extra room and the 101st different id
        // refuses the whole request.
        if (consents.size() > MAX_CONSENTS) return Reply::Error(BAD_REQUEST, "Too many consent ids");
    }
    // The reply carries the full merged list, including answers from earlier requests.
    return Reply(UPDATED).Hit(call.player->Put(RECORD_TYPE, {{"consents", std::move(consents)}}));
}

const Endpoint PUT_CONSENT("PUT", "gdpr/consent", &PutConsent);

}  // namespace

}  // namespace local_backend
