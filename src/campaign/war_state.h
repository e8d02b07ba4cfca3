// The month end's wars with the player while they are settled: the battle
// handed over and the screens the month end waits for (a battle, the
// defender choice, the successor choice), the war being settled and the
// defenders picked, the aftermath's counts and how each war ended.
#pragma once

#include <cstdint>

#include "aftermath_tally.h"
#include "battle/fight.h"
#include "order_chain.h"
#include "widgets/operate.h"

struct WarState : public AftermathTally {
    // Battle and war words, and the timer's.
    int32_t battleRunning = 0;
    int32_t battleCounter = 0;
    int32_t warDisplay = 0;
    int32_t successorFlag = 0;
    int32_t successorFromWar = 0;  // the successor being chosen replaces a ruler lost in war

    // The battle being fought and its last result (-1 lost, -2 won).
    Fight fight;
    int32_t battleResult = 0;

    int32_t warSource = -1, warTarget = -1;  // city indices of the war being settled
    int32_t pendingDefence = 0;              // the war entry whose defenders are chosen
    int32_t defenceCancelled = 0;            // the player gave up the defence
    int32_t defenceLeader = -1;
    // The defenders go with their leader as an expedition's companions do.
    int32_t defenceRoster[OrderChain::kCompanionSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t defencePicks = 0;   // generals picked so far
    int32_t defenceChosen = 0;  // generals picked when the choice ended
    int32_t defenceColumn = 0, defenceRow = 0;
    // Backing out with nobody picked asks first whether to give the city up;
    // the chooser answers yes or no.
    int32_t giveUpAsked = 0;
    Operate giveUpChooser;
    // The aftermath's fallen ruler and captives are in AftermathTally; the
    // player's generals killed, and the last captured and killed named in
    // the news.
    int32_t deathCount = 0;
    int32_t lastCaptured = -1, lastDead = -1;
    int32_t retreatMode = 0;  // a beaten attack on the player is falling back
    int32_t gameLost = 0;     // the player has lost the campaign
    // How each war of the month with the player ended, for the player's
    // reports and the state dump.
    struct WarOutcome {
        int32_t entry = 0, source = -1, target = -1, attacker = -1, warType = 0;
        const char* how = "";  // taken, own, battle, givenUp, cannotMarch
        int32_t result = 0;    // -1 the player's side lost, -2 it won, 1 taken
    };
    static constexpr int32_t kWarOutcomes = 96;
    WarOutcome warOutcomes[kWarOutcomes];
    int32_t warOutcomeCount = 0;
};
