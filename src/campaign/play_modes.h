// The two play modes that the window menu switches as well (high attack
// probability, real-time save). The shell connects its own flags here; until
// then the campaign keeps its own.
#pragma once

#include <cstdint>

void ConnectPlayModes(int32_t* highAttackMode, int32_t* realTimeSave);
int32_t& HighAttackMode();
int32_t& RealTimeSave();
