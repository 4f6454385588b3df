#pragma once

#include "core/save_data/save_data_interface.h"

/// Adds the buckets of the gameplay kit and the game to the save data.
class ProjectSaveDataInterface final : public VNCore::Interface::SaveDataInterface {
public:
    void CreateProjectBuckets(VNCore::SaveData::BucketList& buckets) override;
};
