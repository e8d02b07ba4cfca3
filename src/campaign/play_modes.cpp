/*
 * Both accessors return references through pointers that start at local zeroed flags, so they work
 * before any connection.
 */
#include "play_modes.h"

namespace {
int32_t g_ownHighAttack = 0;
int32_t g_ownRealTimeSave = 0;
int32_t* g_highAttack = &g_ownHighAttack;
int32_t* g_realTimeSave = &g_ownRealTimeSave;
}  // namespace

void ConnectPlayModes(int32_t* highAttackMode, int32_t* realTimeSave) {
    // Null selects the local flag; the previous value isn't carried over.
    g_highAttack = highAttackMode ? highAttackMode : &g_ownHighAttack;
    g_realTimeSave = realTimeSave ? realTimeSave : &g_ownRealTimeSave;
}

int32_t& HighAttackMode() { return *g_highAttack; }
int32_t& RealTimeSave() { return *g_realTimeSave; }
