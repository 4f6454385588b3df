#include "gameplay_kit/prize_box/prize_manager.h"

#include "engine/scene/describe.h"
#include "settings/sections.h"

using namespace VNGameSettings;
using Sections::Document;

namespace VNGameplay {

PARADE_COMPONENT(PrizeManager);

bool PrizeManager::IsEnabled() const {
    const auto settings = Sections::Find(&Document::gameplaySettings, &Document::GameplaySettings::prizeBoxSettings);
    return settings && settings->enabled;
}

}  // namespace VNGameplay
