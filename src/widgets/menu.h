// The framed vertical menu every screen uses: items from a list file, a
// highlighted line, scrolling with or without wrap and an optional bar.
#pragma once

#include <cstdint>

class Menu {
public:
    void InitMenu(int32_t width, int32_t lines, int32_t left, int32_t top, int32_t last, const char* path, int32_t wrap,
                  int32_t scrollBar);
    // Down / Up move the cursor and redraw (0); Return 1; Esc -1; else 0.
    int32_t KeyDown(int32_t key);
    // Paints the menu; passing Up or Down first scrolls the shown lines to
    // follow the highlight, 0 just repaints.
    void Show(int32_t key);

    static constexpr int32_t kPathSize = 50;
    static constexpr int32_t kWrapFixed = 3;  // wraps and keeps last / lines as set up

    int32_t cursor = 0;
    int32_t width = 0;  // in 60-unit cells
    int32_t lines = 0;
    int32_t left = 0, top = 0;
    int32_t last = 0;
    char path[kPathSize] = {};
    int32_t atTop = 0, atBottom = 0;
    int32_t line = 0;
    int32_t offset = 0;
    int32_t wrap = 0;
    int32_t scrollBar = 0;

private:
    void MoveWindow(int32_t key);
    void DrawScrollBar();
};
