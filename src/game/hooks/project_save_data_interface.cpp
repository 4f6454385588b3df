/*
 * Hands the save system two sets of keys, the kit's and the game's. The list takes ownership of
 * both buckets.
 */
#include "game/hooks/project_save_data_interface.h"

#include "engine/scene/describe.h"
#include "game/hooks/bucket_gameplay.h"
#include "game/hooks/bucket_gameplay_submodule.h"

PARADE_COMPONENT(ProjectSaveDataInterface);

void ProjectSaveDataInterface::CreateProjectBuckets(VNCore::SaveData::BucketList& buckets) {
    buckets.push_back(std::make_unique<BucketGameplaySubmodule>());
    buckets.push_back(std::make_unique<BucketGameplay>());
}
