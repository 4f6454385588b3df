#pragma once

#include "core/save_data/save_data_manager.h"
#include "engine/scene/component.h"

namespace VNCore::Interface {

/// Base of the scene component through which a game adds its save buckets.
class SaveDataInterface : public engine::Component, public SaveData::SaveDataManager::IDelegate {};

}  // namespace VNCore::Interface
