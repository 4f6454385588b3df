#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utils/mono_singleton.h"
#include "gameplay_kit/ghosts/ghost_data.h"

namespace VNGameplay {

/// Records ghosts and finds them again. A level's ghosts are numbered from 0 without gaps; each is a resource under
/// STORE_PATH, or a recording in the data folder's "Resources", from where a designer can copy it into the assets.
class GhostManager : public VNCore::Utils::MonoSingleton<GhostManager> {
public:
    using Frame = GhostData::Frame;
    using Ghost = std::shared_ptr<const GhostData>;
    using LevelID = const std::string&;

    static constexpr const char* STORE_PATH = "GhostData/";
    static constexpr const char* FILE_EXTENSION = ".bytes";

    static void Describe(engine::TypeBuilder<GhostManager>& type);

    static bool RubberBandingOnPlay() { return Instance().m_useRubberBandingOnPlay; }

    void StartRecording(const engine::Vec3& position, const engine::Quat& rotation);
    /// Call it every frame; it writes the frames that have fallen due since the last call.
    void Record(const engine::Vec3& position, const engine::Quat& targetRotation);
    /// Marks the next frame with an event, from 0 to 31.
    void RecordEvent(int eventNumber);
    /// Saves what has been recorded as the level's next ghost, and goes on recording. Failures are logged.
    void FinishRecording(LevelID levelID);

    static std::string GhostFileName(LevelID levelID, int ghostNumber);
    static bool GhostFileExists(LevelID levelID, int ghostNumber);
    int FileCount(LevelID levelID) const;
    std::string NextFileName(LevelID levelID) const { return GhostFileName(levelID, FileCount(levelID)); }

    /// Null, and a line in the log, for a missing or faulty file.
    Ghost LoadGhostData(const std::string& fileName) const;
    void BuildRandomisedListOfFilenamesForLevel(LevelID levelID);
    /// Goes round that list; null when it is empty.
    Ghost LoadRandomGhostData();

    void Check() const override;

private:
    double NextFrameTime() const;

    float m_frameRate = 30;
    bool m_useRubberBandingOnPlay = false;

    /// Empty until the first recording starts.
    std::vector<Frame> m_ghostDataList;
    unsigned m_pendingEvents = 0;
    Frame m_lastRecordedPosition;
    double m_lastRecordedPositionTime = 0;
    double m_recordingStartTime = 0;

    std::vector<std::string> m_randomisedFileNames;
    std::size_t m_nextRandomFileNameIndex = 0;
};

}  // namespace VNGameplay
