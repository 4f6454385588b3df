/*
 * Answers GET parade/levels from a data file: each level is put in the catalogue and added as a
 * hit, and a helper record lists their ids in file order, since the hits are keyed by id.
 */
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

Reply GetLevels(Call& call) {
    const Json catalogue = ReadDataFile("Configs/LevelCatalogue");
    Reply reply;
    Json order = Json::array();
    for (const Json& level : catalogue.at("levels")) {
        const std::string id = "level_" + TextOf(level, "client_id");
        reply.Hit(call.Catalogue().Put(id, "parade_level", level));
        order.push_back(id);
    }
    return reply.Helper(call.Catalogue().Put("levels_in_order", "level_order", {{"ordered_level_ids", order}}));
}

const Endpoint GET_LEVELS("GET", "parade/levels", &GetLevels);

}  // namespace

}  // namespace local_backend
