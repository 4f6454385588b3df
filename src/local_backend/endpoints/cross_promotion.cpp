/*
 * Turns the cross-promotion data file into records. For each location it copies the listed ads,
 * gives them their place and a full video URL, and shelves them as hits, then shelves the location
 * itself as a helper. The ads refer to their location through its id.
 */
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

/// A video is named by a whole URL, on whichever host the request came to.
std::string ContentUrl(const Call& call, const std::string& path) {
    const std::string_view url = call.request.url;
    // Without a "?", find gives npos and substr keeps the whole URL.
    const std::string_view withoutQuery = url.substr(0, url.find('?'));
    // Cuts the endpoint's path off the end: HOST/v1/cross-promotion?a=1 becomes HOST/v1/content/
    // and the video's path. This needs a URL that ends in that path once the query is gone.
    return std::string(withoutQuery.substr(0, withoutQuery.size() - call.message.path.size())) + "content/" + path;
}

Reply GetCrossPromotion(Call& call) {
    const Json catalogue = ReadDataFile("Configs/CrossPromotion");
    Reply reply;
    for (Json location : catalogue.at("locations")) {
        const std::string locationId = "cross_promotion_location_" + TextOf(location, "name");
        int index = 0;
        for (const Json& name : location.at("ads")) {
            Json ad = catalogue.at("ads").at(name.get<std::string>());
            ad.update({{"name", name}, {"location_id", locationId}, {"ad_index", index}});
            if (ad.contains("video_url")) ad["video_url"] = ContentUrl(call, TextOf(ad, "video_url"));
            // Location and index are both part of the id, so an ad listed in two places gets two
            // records. The index moves on here, after the ad has taken its value.
            const std::string id = "cross_promotion_ad_" + TextOf(location, "name") + "_" + std::to_string(index++);
            reply.Hit(call.Catalogue().Put(id, "cross_promotion_ad", std::move(ad)));
        }
        // The ads have gone out as records of their own, so the location is stored without its
        // list.
        location.erase("ads");
        reply.Helper(call.Catalogue().Put(locationId, "cross_promotion_location", std::move(location)));
    }
    return reply;
}

const Endpoint GET_CROSS_PROMOTION("GET", "cross-promotion", &GetCrossPromotion);

}  // namespace

}  // namespace local_backend
