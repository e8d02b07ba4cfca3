// The one random generator of the game: the classic linear congruential one
// with values 0..32767. The order of draws is part of the rules, so a seeded
// run is exact on every platform.
#pragma once

#include <cstdint>

void SeedGameRand(uint32_t seed);
int GameRand();
uint32_t GameRandState();
