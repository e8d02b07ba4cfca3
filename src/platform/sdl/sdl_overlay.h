// The menu bar and the dialogs drawn over the game in the SDL window. What
// the player chooses comes back as plain events; nothing else of the
// toolkit drawing them leaves this file's twin.
#pragma once

#include <SDL.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat {

class Overlay {
public:
    // withBar: false for no menu bar (dialogs still show).
    explicit Overlay(bool withBar);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Height the menu bar takes above the client area (0 without one).
    int BarHeight() const { return barHeight_; }
    bool Attach(SDL_Window* window, SDL_Renderer* renderer);

    void SetMenuBar(const std::vector<MenuItem>& bar);
    void ShowDialog(const DialogView& view);

    // Hands an SDL event to the toolkit; true when the game should not see it.
    bool Take(const SDL_Event& ev, int virtualKey);
    // A dialog that keeps all input until it closes (all but the key settings).
    bool Modal() const;
    // Whether a press at window row y could be the bar's or a dialog's:
    // only then does the answer depend on where the pointer is now.
    bool MayTakePressAt(int y) const;
    // Lays out one frame of the bar and dialog; Bounds() then tells where
    // it will draw (window pixels), Render() draws it over the target.
    void Build();
    SDL_Rect Bounds() const { return bounds_; }
    void Render();
    // Events the last frames produced (menu commands, dialog answers).
    bool Pop(Event& out);
    // Key events still waiting for a frame of their own.
    bool KeysWaiting() const { return !keys_.empty(); }

private:
    void Need(const std::string& text);
    void RebuildFont();
    void DrawMenu(const MenuItem& item);
    void DrawDialog();
    void Answer(std::vector<std::string> words);
    SDL_Event AsMenuKey(const SDL_Event& ev);
    void FeedKey(const SDL_Event& ev);
    void FeedWaitingKeys();

    bool withBar_;
    bool attached_ = false;
    int barHeight_ = 0;
    float fontSize_ = 16.0f;
    std::string fontFile_;
    std::set<unsigned> wanted_;  // code points the texts use
    bool fontDirty_ = false;
    std::vector<MenuItem> bar_;
    DialogView view_;
    bool menuOpen_ = false;
    int keyFocus_ = -1;
    float pointerX_ = 0, pointerY_ = 0;
    bool pointerKnown_ = false;  // key-settings field taking key presses
    char width_[16] = {}, height_[16] = {}, path_[1024] = {};
    std::deque<Event> out_;
    std::deque<SDL_Event> keys_;  // key events for the frames to come
    bool keySeen_ = false;        // a key changed since the last frame began
    bool returnAsSpace_ = false;  // the Return held down went in as a space
    bool showFirstLine_ = false;  // a Down asked the open menu for its first line
    SDL_Rect bounds_{0, 0, 0, 0};
};

}  // namespace plat
