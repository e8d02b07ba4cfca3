// How the computer rulers' turn tells the player what it did: the event
// report of a task's outcome and the war report. The campaign map shows
// them; a test can simply note them.
#pragma once

#include <cstdint>

class ComputerReports {
public:
    virtual ~ComputerReports() = default;
    // kind is a task type (11 a computer ruler's surrender news), code the
    // outcome, value a number or a general, hero the general whose portrait
    // is shown.
    virtual void ShowItAfter(int32_t kind, int32_t code, int32_t value, int32_t hero) = 0;
    // code -1 announce, -2 our side wins without a battle, -3 we lose an
    // undefended city, 0 the defender held, 1 the attacker won; rulers are
    // general indices (-10 no defender).
    virtual void ShowItAfterWar(int32_t code, int32_t attackerRuler, int32_t defenderRuler, int32_t city) = 0;
};
