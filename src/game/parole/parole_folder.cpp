/*
 * Supplies and displays the text of a prisoner's folder: remarks on conduct, the case name and the
 * inmate number. InitialiseStatements must fill the pools before GetStatement draws from them, and
 * each draw shrinks its pool until the next refill.
 */
#include "game/parole/parole_folder.h"

#include <fmt/format.h>

#include "core/vornel.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "gameplay_kit/helpers/list_extensions.h"

using namespace engine;

PARADE_COMPONENT(ParoleScreen);
PARADE_COMPONENT(PrisonerNameBoard);

void ParoleStatements::Describe(TypeBuilder<ParoleStatements>& type) {
    type.Field("positiveStatements", &ParoleStatements::m_positiveStatements)
        .Field("negativeStatements", &ParoleStatements::m_negativeStatements)
        .Field("firstSetup", &ParoleStatements::m_firstSetup);
}

void ParoleStatements::InitialiseStatements() {
    // The pool is taken by value, so the asset's own lists stay whole for the next refill.
    const auto shuffledPool = [this](std::vector<std::string> pool, const char* keyPrefix) {
        // Just the length of the list matters here: three entries become the texts of
        // Parole.Good0, Parole.Good1 and Parole.Good2. With m_firstSetup the loop does not run at
        // all.
        for (std::size_t i = 0; i < pool.size() && !m_firstSetup; ++i) {
            pool[i] = Vornel::GetLocalisedText(keyPrefix + std::to_string(i));
        }
        VNGameplay::ListExtensions::Shuffle(pool);
        return pool;
    };
    m_positives = shuffledPool(m_positiveStatements, LOC_GOOD);
    m_negatives = shuffledPool(m_negativeStatements, LOC_BAD);
}

std::string ParoleStatements::GetStatement(bool goodStatement) {
    std::vector<std::string>& pool = goodStatement ? m_positives : m_negatives;
    // An exhausted pool gives an empty remark rather than an invalid draw.
    if (pool.empty()) return "";
    const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    std::string statement = std::move(*drawn);
    pool.erase(drawn);
    return statement;
}

void ParoleScreen::Describe(TypeBuilder<ParoleScreen>& type) {
    type.Field("caseName", &ParoleScreen::m_caseName).Field("statements", &ParoleScreen::m_statements);
}

void ParoleScreen::SetCaseName(std::string name) {
    m_caseName->SetText(std::move(name));
}

void ParoleScreen::SetParoleStatements(const std::vector<std::string>& statements) {
    for (const std::string& statement : statements) {
        m_statements.at(m_statementIndex)->SetText(statement);
        // The index survives between calls and wraps round: with three text fields, a fourth
        // statement overwrites the first.
        m_statementIndex = (m_statementIndex + 1) % m_statements.size();
    }
}

void PrisonerNameBoard::SetInmateNumber(std::string_view caseName) {
    // The number comes from a generator of its own, seeded by the case name, and not from the
    // shared random sequence.
    Generator numbers(static_cast<std::uint32_t>(Random::SeedHash(fmt::format("inmate {}", caseName))));
    Object().GetComponent<Text>()->SetText("VCP-" + std::to_string(numbers.Range(10000, 99999)));
}
