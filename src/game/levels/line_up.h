#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/random.h"
#include "game/levels/level_data.h"
#include "gameplay_kit/helpers/list_extensions.h"

/// A case's people in the order in which they stand.
template <class Person>
struct LineUp {
    std::vector<Person> people;
    Person culprit;
};

/// Makes each person of the case with `dress`, which takes a male or a female look, and orders them. The shared
/// generator is seeded from the case, so the same case always gives the same people in the same places.
template <class Dress>
auto LineUpCase(const LevelData& level, Dress dress) {
    LineUp<decltype(dress(level.solutionM))> lineUp;
    auto& people = lineUp.people;

    engine::Random::InitState(engine::Random::SeedHash(level.randomSeed));
    for (const MaleCharacterDescription& look : level.males) people.push_back(dress(look));
    for (const FemaleCharacterDescription& look : level.females) people.push_back(dress(look));

    engine::Random::InitState(engine::Random::SeedHash(level.positionRandomSeed));
    VNGameplay::ListExtensions::Shuffle(people);

    const bool female = level.SolutionGender() == ConfigEnums::Gender::FEMALE;
    lineUp.culprit = female ? dress(level.solutionF) : dress(level.solutionM);
    const int place = std::clamp(level.insertGuiltyAtPosition, 0, static_cast<int>(people.size()));
    people.insert(people.begin() + place, lineUp.culprit);
    return lineUp;
}
