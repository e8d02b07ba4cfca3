// How the computer rulers' turn tells the player what it did: the event
// report of a task's outcome and the war report. The campaign map shows
// them; a test can simply note them.
#pragma once

#include <cstdint>

class ComputerReports {
public:
    virtual ~ComputerReports() = default;
    // kind is a task type or kRulerSurrenderNews (data/tasks.h), code the
    // outcome, value a number or a general, hero the general whose portrait
    // is shown.
    virtual void ShowItAfter(int32_t kind, int32_t code, int32_t value, int32_t hero) = 0;
    // code kToFight announces the march, kMarchIn our side wins without a
    // battle, kLostUndefended we lose an undefended city, kDefenderHeld and
    // kAttackerWon tell a battle's winner; rulers are general indices
    // (kNoDefender). The codes are in war_states.h.
    virtual void ShowItAfterWar(int32_t code, int32_t attackerRuler, int32_t defenderRuler, int32_t city) = 0;
};
