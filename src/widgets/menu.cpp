/*
 * Runs and paints a scrolling vertical menu whose items come from a list file. InitMenu sets the
 * geometry and resets the position; KeyDown then moves cursor, the absolute item index, and hands
 * the same key to Show, which rereads the list, lets MoveWindow follow the key and draws the shown
 * rows. The highlight is kept apart from cursor, as offset (first shown item) plus line (row in
 * the window), so the two agree only while both take the same steps.
 */
#include "menu.h"

#include <algorithm>
#include <cstring>

#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "toolkit/style.h"

namespace {
constexpr int kCell = kv::layout::kMenuCell;
constexpr int kItemSize = 50;
constexpr int kBarWidth = 10;
constexpr uint32_t kBarLine = 0xB46A29;  // red 180, green 106, blue 41
constexpr uint32_t kBarFill = 0xC69751;  // red 198, green 151, blue 81

// A box with an outline of `pen` units and a fill.
void Box(int l, int t, int r, int b, int pen, uint32_t line, uint32_t fill) {
    FillRect(kv::SurfaceId::Back, l, t, r, b, line);
    if (r - l > 2 * pen && b - t > 2 * pen) FillRect(kv::SurfaceId::Back, l + pen, t + pen, r - pen, b - pen, fill);
}
}  // namespace

void Menu::InitMenu(int32_t w, int32_t n, int32_t l, int32_t t, int32_t lastItem, const char* file, int32_t wrapMode,
                    int32_t bar) {
    LogBegin("Menu::InitMenu", lastItem);
    width = w;
    lines = n;
    left = l;
    top = t;
    last = lastItem;
    std::memset(path, 0, sizeof path);
    // Copies at most 49 bytes, so the last zero from memset stays as the terminator and a longer
    // path is cut.
    if (file) std::strncpy(path, file, kPathSize - 1);
    wrap = wrapMode;
    scrollBar = bar;
    cursor = 0;
    atTop = atBottom = line = offset = 0;
    ClearNameList();
}

int32_t Menu::KeyDown(int32_t key) {
    LogBegin("Menu::KeyDown", key);
    const auto& cfg = kv::Config();
    if (key == cfg.keyDown) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        if (cursor >= last)
            cursor = wrap == 0 ? last : 0;
        else
            ++cursor;
        // An empty list has last -1, which a menu without wrap has just taken as its cursor.
        if (cursor < 0) cursor = 0;
        Show(key);
        return 0;
    }
    if (key == cfg.keyUp) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        if (cursor <= 0)
            cursor = wrap == 0 ? 0 : std::max(last, 0);
        else
            --cursor;
        Show(key);
        return 0;
    }
    if (key == cfg.keyReturn) return kv::Sounding(kv::SoundCue::Confirm, 1);
    if (key == cfg.keyEsc) return kv::Sounding(kv::SoundCue::Back, -1);
    return 0;
}

void Menu::MoveWindow(int32_t key) {
    const auto& cfg = kv::Config();
    const bool down = key == cfg.keyDown, up = key == cfg.keyUp;
    // The scrolling cases are tested before the plain steps: in a one-line window both flags are
    // set, and a key must then move offset, not line.
    if (atBottom && down) {
        ++offset;
        line = lines - 1;
        if (wrap == 0) {
            offset = std::min(offset, last - lines + 1);
        } else if (offset >= last - lines + 2) {
            offset = 0;
            line = 0;
        }
    } else if (atTop && up) {
        --offset;
        line = 0;
        if (wrap == 0) {
            offset = std::max(offset, 0);
        } else if (offset <= -1) {
            offset = last - lines + 1;
            line = lines - 1;
        }
    } else if (atBottom && up) {
        --line;
    } else if (atTop && down) {
        ++line;
    } else if (up) {
        --line;
    } else if (down) {
        ++line;
    }
    // A window that the file no longer fills (or a key before the first
    // drawing) is pulled back inside the list.
    line = std::clamp(line, 0, std::max(lines - 1, 0));
    offset = std::max(offset, 0);
    atBottom = line == lines - 1 ? 1 : 0;
    atTop = line == 0 ? 1 : 0;
}

void Menu::DrawScrollBar() {
    const int x = left + kCell * width;
    const int h = kCell * lines;
    const bool colour = kv::ColourStyle();
    const uint32_t pen = colour ? kBarLine : 0x000000;
    const uint32_t fill = colour ? kBarFill : 0xFFFFFF;
    Box(x, top, x + kBarWidth, top + h, 1, pen, fill);
    Box(x, top, x + kBarWidth, top + kBarWidth, 1, pen, pen);
    Box(x, top + h - kBarWidth, x + kBarWidth, top + h, 1, pen, pen);
    // The thumb covers the visible part of the list within the track.
    const int items = last + 1;
    // The track lies between the two square end caps. With h 360, 12 items, 6 shown and offset 3
    // it is 340 long; the thumb starts 85 below the upper cap and is 170 high.
    const int track = h - 2 * kBarWidth;
    if (items <= 0 || track <= 0) return;
    const int thumbTop = top + kBarWidth + track * std::clamp(offset, 0, items) / items;
    const int thumbH = std::max(kBarWidth, track * std::min(lines, items) / items);
    Box(x, thumbTop, x + kBarWidth, std::min(thumbTop + thumbH, top + h - kBarWidth), 2, pen, colour ? kBarFill : pen);
}

void Menu::Show(int32_t key) {
    LogBegin("Menu::Show", key);
    const int32_t items = ReadNameList(path);
    if (wrap != kWrapFixed) {
        last = items - 1;
        if (last < 5) lines = items;
    }
    DrawFrameRect(kv::SurfaceId::Back, left, top, left + kCell * width, top + kCell * lines);
    MoveWindow(key);
    for (int32_t i = 0; i < lines; ++i) {
        if (!OverflowCheck("menu", __LINE__, kNameListRecords, offset + i)) continue;
        DrawBufferText(NameListItem(offset + i), left + 5, top + kCell * i + 5, kItemSize);
    }
    if (scrollBar == 1 && last > 6) DrawScrollBar();
    // Inverts pixels already drawn, so it has to follow the text.
    if (lines > 0)
        BlitRect(kv::SurfaceId::Back, left + 5, top + kCell * line + 5, kCell * width - 10, 50, nullptr, 0, 0,
                 kv::BlitMode::Invert);
    RequestRepaint();
}
