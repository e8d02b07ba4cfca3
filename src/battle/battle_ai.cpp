// Side B's turn.
#include "fight.h"
#include "log.h"

// The computer's side has no tactics yet: its units end the turn where they
// stand, so battles can be played to their end meanwhile.
// TODO(battle AI): each able side B unit moves, then attacks or uses a
// stratagem, with TestWinLose after every unit's turn.
int32_t Fight::AIRun() {
    LogBegin("Fight::AIRun", unitCountB);
    return kBattleGoesOn;
}
