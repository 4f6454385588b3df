/*
 * Samples a moving object at a fixed rate, saves the samples as numbered files and hands them back
 * for playback. StartRecording must come first: until then Record and FinishRecording do nothing.
 * Record turns irregular updates into evenly spaced frames, and FinishRecording writes them under
 * the first free number. For playback, a shuffled list of names is built once for a level, and the
 * ghosts are then loaded from it one at a time.
 */
#include "gameplay_kit/ghosts/ghost_manager.h"

#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "gameplay_kit/helpers/list_extensions.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/service.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(GhostManager);

namespace {

constexpr unsigned EVENT_BITS = 32;

platform::Files& Files() {
    return platform::Service<platform::Files>();
}

std::string RecordingsFolder() {
    return Files().PersistentFolder() + "/Resources/" + GhostManager::STORE_PATH;
}

std::string RecordingPath(const std::string& fileName) {
    return RecordingsFolder() + fileName + GhostManager::FILE_EXTENSION;
}

/// Whether the name stays inside its folder.
bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero character in the searched set; a plain C string would end
    // before it.
    return name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

// A resource wins over a recording of the same name. Only the recording's path carries the file
// extension.
std::optional<std::string> ReadBytes(const std::string& fileName) {
    if (!IsPlainName(fileName)) return std::nullopt;
    if (auto resource = Resources::ReadFile(GhostManager::STORE_PATH + fileName)) return std::move(resource->bytes);
    return Files().Read(RecordingPath(fileName));
}

}  // namespace

void GhostManager::Describe(TypeBuilder<GhostManager>& type) {
    type.Field("frameRate", &GhostManager::m_frameRate)
        .Field("useRubberBandingOnPlay", &GhostManager::m_useRubberBandingOnPlay);
}

// NextFrameTime divides by the rate.
void GhostManager::Check() const {
    if (m_frameRate <= 0) throw AssetError("a ghost's frame rate must be above 0");
}

void GhostManager::StartRecording(const Vec3& position, const Quat& rotation) {
    Check();
    m_pendingEvents = 0;
    m_recordingStartTime = Time::Now();
    m_lastRecordedPositionTime = m_recordingStartTime;
    m_lastRecordedPosition = {position, rotation};
    // The starting pose is frame 0, so the list is never empty while recording and the next frame
    // is due one interval later.
    m_ghostDataList = {m_lastRecordedPosition};
}

// Derived from the frame count rather than summed up, so rounding errors do not build up. At 30
// frames a second with 3 frames stored, the next is due 0.1 s after the start.
double GhostManager::NextFrameTime() const {
    return m_recordingStartTime + static_cast<double>(m_ghostDataList.size()) / m_frameRate;
}

void GhostManager::Record(const Vec3& position, const Quat& targetRotation) {
    if (m_ghostDataList.empty()) return;
    const double now = Time::Now();
    // Each push moves the due time on, which ends the loop. A long update yields several frames, a
    // short one perhaps none. The previous call left the next due time later than its own, so the
    // divisor below is above 0.
    while (NextFrameTime() <= now) {
        const auto weight =
            static_cast<float>((NextFrameTime() - m_lastRecordedPositionTime) / (now - m_lastRecordedPositionTime));
        // With the last sample at 0 s, now at 0.05 s and 30 frames a second, the frame due at
        // 0.033 s gets weight 0.67. The exchange gives pending events to the first due frame only.
        m_ghostDataList.push_back({Lerp(m_lastRecordedPosition.position, position, weight),
                                   Nlerp(m_lastRecordedPosition.rotation, targetRotation, weight),
                                   static_cast<int>(std::exchange(m_pendingEvents, 0))});
    }
    // Kept even when no frame was due, so the next blend starts from the latest pose.
    m_lastRecordedPosition = {position, targetRotation};
    m_lastRecordedPositionTime = now;
}

void GhostManager::RecordEvent(int eventNumber) {
    // The remainder keeps the shift within the mask's width: 33 sets bit 1.
    m_pendingEvents |= 1u << (static_cast<unsigned>(eventNumber) % EVENT_BITS);
}

void GhostManager::FinishRecording(LevelID levelID) {
    if (m_ghostDataList.empty()) return;
    const GhostData ghost{NextFileName(levelID), static_cast<float>(Time::Now() - m_recordingStartTime), m_frameRate,
                          m_ghostDataList};
    // Each step runs only if the one before it succeeded, so the folder exists before the file is
    // written.
    if (!IsPlainName(levelID)) {
        platform::Log::Error("{} is no plain name for a file\n Cannot create file.", ghost.fileName);
    } else if (!Files().CreateFolder(RecordingsFolder())) {
        platform::Log::Error("{} could not be made\n Cannot create file.", RecordingsFolder());
    } else if (!Files().Replace(RecordingPath(ghost.fileName), ghost.ToBytes())) {
        platform::Log::Error("{} could not be written: {}\n Cannot write to file.", RecordingPath(ghost.fileName),
                             platform::Files::LastWriteFailureText());
    }
}

std::string GhostManager::GhostFileName(LevelID levelID, int ghostNumber) {
    return "Track_l" + levelID + "_g" + std::to_string(ghostNumber);
}

bool GhostManager::GhostFileExists(LevelID levelID, int ghostNumber) {
    const std::string name = GhostFileName(levelID, ghostNumber);
    return IsPlainName(name) && (Resources::Exists(STORE_PATH + name) || Files().Exists(RecordingPath(name)));
}

// Stops at the first gap: with ghosts 0, 1 and 3 the count is 2, and the next recording becomes
// number 2.
int GhostManager::FileCount(LevelID levelID) const {
    int count = 0;
    while (GhostFileExists(levelID, count)) ++count;
    return count;
}

GhostManager::Ghost GhostManager::LoadGhostData(const std::string& fileName) const {
    const std::optional<std::string> bytes = ReadBytes(fileName);
    std::optional<GhostData> ghost = bytes ? GhostData::FromBytes(*bytes) : std::nullopt;
    if (!ghost) {
        platform::Log::Error("{}\n {}", fileName, bytes ? "Cannot read from file." : "Cannot open file.");
        return nullptr;
    }
    // The name is not part of the stored bytes, so it is filled in here.
    ghost->fileName = fileName;
    return std::make_shared<GhostData>(std::move(*ghost));
}

void GhostManager::BuildRandomisedListOfFilenamesForLevel(LevelID levelID) {
    m_randomisedFileNames.clear();
    for (int number = 0; GhostFileExists(levelID, number); ++number) {
        m_randomisedFileNames.push_back(GhostFileName(levelID, number));
    }
    ListExtensions::Shuffle(m_randomisedFileNames);
    m_nextRandomFileNameIndex = 0;
}

GhostManager::Ghost GhostManager::LoadRandomGhostData() {
    // Each failed pass removes a name, so the loop ends even if no file can be read.
    while (!m_randomisedFileNames.empty()) {
        const std::size_t index = m_nextRandomFileNameIndex++ % m_randomisedFileNames.size();
        if (Ghost ghost = LoadGhostData(m_randomisedFileNames[index])) return ghost;
        // A recording that cannot be read leaves the list, logged once; one of ours is kept aside, out of the way of
        // the next recording of that name.
        const std::string name = m_randomisedFileNames[index];
        m_randomisedFileNames.erase(m_randomisedFileNames.begin() + static_cast<std::ptrdiff_t>(index));
        // The following name has moved into this slot. If b fails in a, b, c, index 1 now means c.
        m_nextRandomFileNameIndex = index;
        // A resource of this name would have been the one read, so a recording beside it is left
        // alone.
        if (!Resources::Exists(STORE_PATH + name) && Files().Exists(RecordingPath(name))) {
            Files().SetAside(RecordingPath(name), "is a ghost recording that cannot be read");
        }
    }
    return nullptr;
}

}  // namespace VNGameplay
