#pragma once

#include "engine/base/math.h"
#include "game/characters/suspect_row.h"

/// The row of suspects, which stands below its object, and the arrest and verdict that end a case.
class SuspectManager : public engine::Component {
public:
    static constexpr float SEPARATION = SuspectRow::SEPARATION;

    static void Describe(engine::TypeBuilder<SuspectManager>& type);

    /// Replaces the row with that of the current case.
    void GenerateSuspects();

    const std::vector<engine::Handle<Suspect>>& Suspects() const { return m_suspects; }
    Suspect* Solution() const { return m_solution.Get(); }
    bool IsCorrect(const Suspect* suspect) const { return suspect && m_solution == suspect; }
    engine::Vec3 GetPosOfSuspect() const;
    float SuspectCount() const { return static_cast<float>(m_suspects.size()); }
    float TotalDist() const { return SuspectCount() * SEPARATION; }

    /// Those who are out of the row or, with `force`, everyone.
    void StepAllBackInLine(bool force);
    void StepBack(Suspect& suspect) const;
    void StepFoward(Suspect& suspect) const;

    /// The verdict follows two seconds later.
    void Arrest(Suspect& arrestedSuspect);
    /// Whether he was arrested in this row and turned out innocent. A second pick cannot take him again.
    bool WasWronglyArrested(const Suspect* suspect) const;
    /// Before a second pick: each innocent arrested so far wears a red cross.
    void MarkWrongArrests();
    /// Whether the last arrest took the culprit.
    bool Success() const { return m_success; }
    void ProgressRewardFinished(bool rewarded);

private:
    void OnCreate() override;
    void HighlightCulprit();
    void BringCulpritToFront();
    bool IsInRow(const Suspect& suspect) const;
    engine::Routine DelayedFrame();
    void CloseSolvedCase();

    engine::Asset<engine::Prefab> m_suspectModel;
    engine::Asset<engine::Prefab> m_ftueArrow;
    engine::Asset<engine::Prefab> m_wrongMark;

    std::vector<engine::Handle<Suspect>> m_suspects;
    engine::Handle<Suspect> m_solution;
    engine::Handle<Suspect> m_arrested;
    std::vector<engine::Handle<Suspect>> m_wronglyArrested;
    bool m_success = false;
};
