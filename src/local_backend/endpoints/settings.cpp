/*
 * Answers GET games-settings with one hit: the whole default settings object, put in the catalogue
 * as "settings".
 */
#include "local_backend/endpoint.h"

namespace local_backend {

namespace {

Reply GetSettings(Call& call) {
    return Reply().Hit(call.Catalogue().Put("settings", "game", ReadDataFile("Configs/DefaultGameSettings")));
}

const Endpoint GET_SETTINGS("GET", "games-settings", &GetSettings);

}  // namespace

}  // namespace local_backend
