#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/cache/response_object_handler.h"

// How the economy's managers keep and search the backend's records.
namespace VNMarket::Market {

template <class T>
using RecordList = std::vector<std::shared_ptr<const T>>;
template <class T>
using RecordMap = std::map<std::string, std::shared_ptr<const T>>;

/// The records that are there and have a key, in order; of several with one key, the first.
template <class T, class Key>
RecordList<T> Distinct(const std::vector<std::shared_ptr<T>>& records, Key key) {
    RecordList<T> distinct;
    RecordMap<T> seen;
    for (const auto& record : records) {
        if (!record || ((*record).*key).empty()) continue;
        if (seen.try_emplace((*record).*key, record).second) distinct.push_back(record);
    }
    return distinct;
}

/// The same records, by that key.
template <class T, class Key>
RecordMap<T> Indexed(const std::vector<std::shared_ptr<T>>& records, Key key) {
    RecordMap<T> index;
    for (const auto& record : Distinct(records, key)) index.emplace((*record).*key, record);
    return index;
}

template <class T>
std::shared_ptr<const T> Find(const RecordMap<T>& records, const std::string& key) {
    const auto found = records.find(key);
    return found != records.end() ? found->second : nullptr;
}

template <class T, class Member>
std::shared_ptr<const T> FirstWith(const RecordList<T>& records, Member member, const std::string& value) {
    const auto found = std::ranges::find(records, value, member);
    return found != records.end() ? *found : nullptr;
}

template <class T, class Member>
RecordList<T> AllWith(RecordList<T> records, Member member, const std::string& value) {
    std::erase_if(records, [&](const auto& record) { return (*record).*member != value; });
    return records;
}

/// The player's own record in an answer, which may be null. It is the cache's newest copy, so it also follows the
/// ledger's acknowledgements.
template <class T>
std::shared_ptr<const T> PlayerRecordOf(const VNServer::Server::Response& response) {
    if (!response) return nullptr;
    const auto hit = response->GetHitFromIndex<T>(0);
    return hit ? hit : response->GetHelperObject<T>();
}

}  // namespace VNMarket::Market
