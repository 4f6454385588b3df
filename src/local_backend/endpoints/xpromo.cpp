/*
 * Answers GET xpromo/query from one data file: each creative becomes a hit under an id built from
 * its name, and the campaigns go along as a single helper record.
 */
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

Reply GetCampaigns(Call& call) {
    const Json catalogue = ReadDataFile("Configs/XPromoCatalogue");
    Reply reply;
    for (const Json& creative : catalogue.at("creatives")) {
        reply.Hit(call.Catalogue().Put("xpromo_creative_" + TextOf(creative, "name"), "xpromo_creative", creative));
    }
    return reply.Helper(call.Catalogue().Put("xpromo_struct", "xpromo_struct", catalogue.at("campaigns")));
}

const Endpoint GET_CAMPAIGNS("GET", "xpromo/query", &GetCampaigns);

}  // namespace

}  // namespace local_backend
