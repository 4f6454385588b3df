/*
 * Asks repeatedly for plug-ins from an empty folder and collects the log's warnings to count them.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/plug_ins/plug_ins.h"
#include "support/temporary_folder.h"

namespace {

using namespace platform;

TEST(PlugIns, AMissingModuleIsToldOfOnceThoughEachUseAsksForIt) {
    const test::TemporaryFolder folder;
    std::vector<std::string> warnings;
    // The sink writes into a local vector, so it must be taken out again before the test returns.
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::WARNING) warnings.emplace_back(line);
    });
    PlugIns plugIns(folder.Path());
    for (int use = 0; use < 3; ++use) {
        EXPECT_EQ(plugIns.Web(), nullptr);
        EXPECT_EQ(plugIns.Video(), nullptr);
    }
    Log::SetSink({});
    // Six requests, yet exactly two warnings, one for each module, in either order.
    EXPECT_THAT(warnings, testing::UnorderedElementsAre(testing::HasSubstr("the web-view plug-in is missing"),
                                                        testing::HasSubstr("the video plug-in is missing")));
}

}  // namespace
