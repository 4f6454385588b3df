/*
 * Turns RequestData into a table or JSON text and back; `argsString` is left out both ways.
 */
#include "backend/client/request.h"

#include "backend/json/json.h"
#include "backend/model/reading.h"
#include "core/utils/time_utils.h"

using namespace VNCore;

namespace VNServer::Server {

RequestData::RequestData() : time(Utils::TimeUtils::GetEpochTimeMills()) {}

Table RequestData::GenerateHashTable() const {
    return {{"args", args}, {"time", time}, {"uri", uri}};
}

std::string RequestData::GetJson() const {
    return Json::Encode(GenerateHashTable());
}

void RequestData::FromHashtable(const Table& table) {
    args = EntryOf<Table>(table, "args");
    // A time that does not read as an integer becomes 0, replacing the stamp from the constructor.
    time = table.Get("time").AsInteger().value_or(0);
    uri = EntryOf<std::string>(table, "uri");
}

}  // namespace VNServer::Server
