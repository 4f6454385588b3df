#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/game_fwd.h"

class LevelData;

/// One case file. The special one opens only after a video, and pays more.
class FileButton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FileButton>& type);

    void Configure(engine::Asset<LevelData> level);
    void OnPressed();

private:
    void PickCase(bool special);
    void StartSpecialCase() { PickCase(true); }

    bool m_specialCase = false;
    engine::Handle<engine::Text> m_title;

    engine::Asset<LevelData> m_levelData;
};

/// Lays out the cases on offer, one to a file.
class PickCaseWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PickCaseWidget>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Handle<engine::Text> m_multiplierText;
    std::vector<engine::Handle<FileButton>> m_buttons;
};
