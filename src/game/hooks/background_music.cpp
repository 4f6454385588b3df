#include "core/vornel.h"
#include "engine/scene/describe.h"

/// Starts the game's tune and keeps it looping.
class BackgroundMusic final : public engine::Component {
private:
    void OnStart() override { Vornel::PlayMusic(Vornel::Sounds().MusicMain, 0, /*force=*/true, /*looping=*/true); }
};

PARADE_COMPONENT(BackgroundMusic);
