#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/game_fwd.h"

// What is written in a prisoner's folder.

/// The pool of remarks on a prisoner's conduct. The asset's two lists say how many the language files have.
class ParoleStatements {
public:
    static constexpr const char* LOC_GOOD = "Parole.Good";
    static constexpr const char* LOC_BAD = "Parole.Bad";

    static void Describe(engine::TypeBuilder<ParoleStatements>& type);

    /// Refills and shuffles both pools.
    void InitialiseStatements();
    /// Takes a remark out of its pool, so that a folder never repeats one.
    std::string GetStatement(bool goodStatement);

private:
    std::vector<std::string> m_positiveStatements;
    std::vector<std::string> m_negativeStatements;
    /// Uses the lists as they are written, without translating them.
    bool m_firstSetup = false;

    std::vector<std::string> m_positives;
    std::vector<std::string> m_negatives;
};

/// The folder's page.
class ParoleScreen : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParoleScreen>& type);

    void SetCaseName(std::string name);
    void SetParoleStatements(const std::vector<std::string>& statements);

private:
    engine::Handle<engine::Text> m_caseName;
    std::vector<engine::Handle<engine::Text>> m_statements;

    std::size_t m_statementIndex = 0;
};

/// The board in the mugshot, which writes on the text of its object.
class PrisonerNameBoard : public engine::Component {
public:
    /// A convict keeps his number from one hearing to the next: it follows from his case.
    void SetInmateNumber(std::string_view caseName);
};
