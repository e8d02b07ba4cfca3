// The game's sound effects, each made in code from the instruments and
// noises of synth.h.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace snd {

struct Effect {
    const char* name;  // the file's name in Res/Sound, without .ogg
    Samples (*make)();
};

const std::vector<Effect>& Effects();

}  // namespace snd
