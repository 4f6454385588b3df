/*
 * Turns a list of names and difficulties, from the backend or the built-in file, into
 * LevelManager's catalogue. Both sources end in Fill, which alone replaces it. A fetch starts when
 * LevelManager starts and again for each new player event.
 */
#include "game/levels/server_level_data.h"

#include <algorithm>

#include "backend/cache/response_object_handler.h"
#include "backend/server_events.h"
#include "engine/assets/resources.h"
#include "game/levels/level_manager.h"

using namespace engine;

ServerLevelData::ServerLevelData(LevelManager& levels) : m_levels(levels) {
    VNServer::Events::ServerEvents::NewPlayer.Subscribe(this, [this](const auto&) { HandleNewPlayer(); });
}

void ServerLevelData::HandleNewPlayer() {
    FetchLevels();
}

void ServerLevelData::FetchLevels() {
    // Replaces, and so destroys, the server of an earlier fetch.
    m_levelServer = std::make_unique<GameRequests::LevelServer>(*this);
    m_levelServer->GetLevels();
}

void ServerLevelData::UseBuiltInLevels() {
    const AssetFile file = Resources::ReadFile("Configs/LevelCatalogue").value();
    const Data data = Data::Parse(file.bytes, file.path);

    std::vector<Entry> catalogue;
    for (const Data& level : data["levels"].Items()) {
        catalogue.push_back({level["client_id"].Text(), Read<int>(level["difficulty_order"])});
    }
    Fill(catalogue);
}

// The order record decides the sequence. An id without a matching Level is skipped, and an answer
// without an order is ignored.
void ServerLevelData::GetLevelsSuccess(const GameRequests::Response& response) {
    const auto order = response->GetHelperObject<GameRequests::LevelOrder>();
    if (!order) return;

    std::vector<Entry> catalogue;
    for (const std::string& id : order->orderedLevelIDs) {
        const auto level = response->GetHit<GameRequests::Level>(id);
        if (level) catalogue.push_back({level->clientID, level->difficultyOrder});
    }
    Fill(catalogue);
}

void ServerLevelData::Fill(const std::vector<Entry>& catalogue) {
    const auto isPlayable = [](const Entry& entry) { return LevelManager::Load(entry.name) != nullptr; };
    // Checked before ClearData, so an empty list or one with no loadable case leaves the present
    // catalogue standing. One loadable case is enough to replace it, and AddLevel then skips the
    // others.
    if (std::ranges::none_of(catalogue, isPlayable)) return;

    m_levels.ClearData();
    for (const auto& [name, difficulty] : catalogue) m_levels.AddLevel(name, difficulty);
    m_levels.DataPopulated();
}
