// The two copies of the game's picture a window keeps: the one it shows and
// the one handed to it last, waiting for its turn on screen. A whole frame
// or only a part of one may be handed over; taking the waiting frame copies
// what differs into the shown one and says where that is, so that only
// that part goes on to the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform.h"

namespace plat {

// The smallest box holding both (an empty one adds nothing).
Box Union(const Box& a, const Box& b);

class FrameCopies {
public:
    FrameCopies();  // both black

    // A whole 800 x 600 frame.
    void Give(const uint32_t* pixels);
    // A frame of which only the part inside the box differs from the one
    // handed over before it: only that part is read.
    void GivePart(const uint32_t* pixels, const Box& part);

    bool waiting() const { return waiting_; }
    // Brings the shown copy up to the waiting frame; the box of the pixels
    // that differed, empty when none did.
    Box Take();

    const uint32_t* shown() const { return shown_.data(); }

private:
    std::vector<uint32_t> shown_;
    std::vector<uint32_t> pending_;
    Box handed_;  // where the waiting frame may differ from the shown one
    bool waiting_ = false;
};

}  // namespace plat
