#pragma once

#include <string_view>

#include "fuzz/targets.h"
#include "support/engine_test.h"

namespace fuzz {

/// The application that the targets run in, for the fuzzer and for the tests that replay its corpus alike.
class Bench : public test::EngineTest {
public:
    void SetUp() override;
    /// Also throws for an exception that the engine has contained.
    void Feed(const Target& target, std::string_view bytes);
};

}  // namespace fuzz
