#pragma once

#include <memory>

#include "game/levels/level_requests.h"

class LevelManager;

/// Keeps LevelManager's catalogue filled from the backend.
class ServerLevelData : public engine::Tracked, public GameRequests::LevelServer::IDelegate {
public:
    explicit ServerLevelData(LevelManager& levels);

    void FetchLevels();
    /// Fills the catalogue from the one that ships with the game.
    void UseBuiltInLevels();

    /// An answer that would leave nothing to play changes nothing.
    void GetLevelsSuccess(const GameRequests::Response& response) override;
    void GetLevelsFail(const VNCore::Table& /*error*/) override {}

private:
    struct Entry {
        std::string name;
        int difficulty = 0;
    };

    void HandleNewPlayer();
    void Fill(const std::vector<Entry>& catalogue);

    LevelManager& m_levels;
    std::unique_ptr<GameRequests::LevelServer> m_levelServer;
};
