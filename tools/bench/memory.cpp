/*
 * Plays 200 cases in one process and compares its memory after the 20th with that after the 200th;
 * the size of the assets is measured apart, without a game. Heap and data folder go into the
 * remark, to help tell where any growth comes from.
 */
#include <fmt/core.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "figures.h"
#include "game.h"
#include "platform/desktop/machine.h"

namespace bench {
namespace {

constexpr double MEGABYTE = 1e6;
constexpr int EARLY_CASES = 20;
constexpr int ALL_CASES = 200;

/// "VmRSS:" is what the process has in memory, libraries and graphics driver included, and "VmHWM:" its peak.
double ReadMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field is in units of 1024 bytes and stod stops at the unit, so "100000 kB" becomes
        // 102.4.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / MEGABYTE;
    }
    throw std::runtime_error("cannot read the process's memory");
}

double HeapInUse() {
    const auto heap = mallinfo2();
    // Blocks from the heap proper, plus the large ones that malloc maps separately.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

double MegabytesBelow(const std::string& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / MEGABYTE;
}

}  // namespace

void MeasureMemory(const std::string& folder) {
    Game game(folder, Game::PlugIns::WITHOUT);
    game.DrawGlimpses();
    while (game.CasesSolved() < EARLY_CASES) game.PlayCase();
    // Read only after twenty cases, so that what fills up early does not count as growth.
    const double early = ReadMegabytes("VmRSS:");
    const double earlyHeap = HeapInUse();
    const double earlyFiles = MegabytesBelow(folder);
    while (game.CasesSolved() < ALL_CASES) game.PlayCase();
    const double late = ReadMegabytes("VmRSS:");

    Report("peak memory without the plug-ins", ReadMegabytes("VmHWM:"), 200, "MB");
    Report("growth from the 20th to the 200th case", late - early, 5, "MB",
           fmt::format("{:.1f} to {:.1f} MB; heap in use {:.1f} to {:.1f}; data folder {:.2f} to {:.2f}", early, late,
                       earlyHeap, HeapInUse(), earlyFiles, MegabytesBelow(folder)));
}

void MeasureAssets(const std::string& /*folder*/) {
    Report("assets", MegabytesBelow(platform::Machine::FindAssetsFolder()), 15, "MB");
}

}  // namespace bench
