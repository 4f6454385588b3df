/*
 * Adds the game's server objects and record types to the test engine, then feeds a target one
 * input at a time.
 */
#include "fuzz/bench.h"

#include <stdexcept>

#include "backend/records/record_types.h"
#include "game/hooks/project_server_interface.h"

namespace fuzz {

void Bench::SetUp() {
    EngineTest::SetUp();
    ProjectServerInterface().RegisterServerObjects();
    VNServer::Requests::RegisterFrameworkRecordTypes();
}

void Bench::Feed(const Target& target, std::string_view bytes) {
    target.feed(bytes);
    const std::vector<std::string> thrown = TakeLog(" threw");
    if (!thrown.empty()) throw std::runtime_error(thrown.front());
    // The remaining messages are dropped too, so they do not pile up over many inputs.
    TakeLog();
}

}  // namespace fuzz
