// What the readers over the game's picture (the chronicle, the realm chart)
// share: the picture that lay under the panel, kept while it is open and put
// back when it closes, and the way they take the input while open.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "toolkit/canvas.h"

namespace kv {

class PanelUnder {
public:
    // Keeps the back buffer as it is now.
    void Keep();
    // Every drawing of the panel starts from the kept picture.
    void Restore() const;
    // The kept picture back on screen, and forgotten.
    void PutBack();

private:
    std::unique_ptr<Surface> under_;
};

// What a reader does with the input it takes.
struct PanelInput {
    std::function<void(int key)> key;
    std::function<void(int x, int y)> click;  // in screen coordinates
    std::function<void(bool up)> wheel;
};

// Offers an event to an open reader: keys, clicks and the wheel go to it
// (the mouse ones only while the mouse is in use), and the rest of the
// mouse and the timer are taken with nothing done, since the game waits
// while a reader is open. False for events a reader leaves to the game.
bool PanelEvent(const plat::Event& e, const PanelInput& in);

}  // namespace kv
