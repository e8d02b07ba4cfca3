#include "operate.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "toolkit/canvas.h"
#include "toolkit/log.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace {
namespace lay = kv::layout;
constexpr int kTextSize = 50;
constexpr int kDigitPitch = lay::kAmountDigit.w;
constexpr uint32_t kPanelLine = 0xB46A29;  // red 180, green 106, blue 41
constexpr uint32_t kPanelFill = 0xC69751;  // red 198, green 151, blue 81

// Counts the divisions by ten until one digit is left: 1000 takes three and gives 4. Zero and
// negative numbers give 1.
int32_t DigitsOf(int32_t n) {
    int32_t d = 1;
    for (int64_t v = n; v >= 10; v /= 10) ++d;
    return d;
}
}  // namespace

void Operate::Init(int32_t m, int32_t most, const char* linesKey) {
    LogBegin("Operate::Init", most);
    mode = m;
    // Keeps the pointer, not a copy, so the caller's key must outlive its use here.
    lines = linesKey ? linesKey : kTradeLines;
    // Return answers 10 + the amount, which must stay a 32-bit number.
    max = mode == kChooser ? most : std::min(most, INT32_MAX - 10);
    value = 0;
    // The chooser's maximum names its first line; anything but 0 is the second.
    pos = mode == kChooser ? (most != 0 ? 1 : 0) : 0;
    digits = DigitsOf(max > 0 ? max : 0) - 1;
}

int32_t Operate::KeyDown(int32_t key) {
    LogBegin("Operate::KeyDown", key);
    return mode == kChooser ? ChooserKey(key) : AmountKey(key);
}

int32_t Operate::ChooserKey(int32_t key) {
    const auto& cfg = kv::Config();
    if (key == cfg.keyUp || key == cfg.keyDown) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        pos = pos == 0 ? 1 : 0;
        Show();
        return 0;
    }
    if (key == cfg.keyReturn) return kv::Sounding(kv::SoundCue::Confirm, 10 + pos);
    if (key == cfg.keyEsc) return kv::Sounding(kv::SoundCue::Back, -1);
    return 0;
}

int32_t Operate::AmountKey(int32_t key) {
    const auto& cfg = kv::Config();
    // The step is the place value of the lit digit: with max 1500 digits is 3, so pos 0 steps by
    // 1000 and pos 3 by 1. It is 64 bits wide because value + step can pass the 32-bit range near
    // the largest maximum.
    int64_t step = 1;
    for (int32_t i = 0; i < digits - pos; ++i) step *= 10;
    if (key == cfg.keyUp) {
        // A step that would leave 0..max is dropped whole, not cut to the limit: with max 1500,
        // 900 stays 900 when 1000 is added.
        if (value + step <= max) value += static_cast<int32_t>(step);
    } else if (key == cfg.keyDown) {
        if (value - step >= 0) value -= static_cast<int32_t>(step);
    } else if (key == cfg.keyRight) {
        if (pos < digits) ++pos;
    } else if (key == cfg.keyLeft) {
        if (pos > 0) --pos;
    } else if (key == cfg.keyReturn) {
        return kv::Sounding(kv::SoundCue::Confirm, 10 + value);
    } else if (key == cfg.keyEsc) {
        return kv::Sounding(kv::SoundCue::Back, -1);
    } else {
        // Unhandled keys leave here, before the sound and the repaint that the arrow keys get even
        // when nothing changed.
        return 0;
    }
    kv::PlayEffect(kv::SoundCue::MenuMove);
    Show();
    return 0;
}

void Operate::Show() {
    LogBegin("Operate::Show", mode);
    if (mode == kChooser)
        ShowChooser();
    else
        ShowAmount();
    RequestRepaint();
}

void Operate::ShowChooser() {
    const lay::Rect& box = lay::kChooser;
    DrawFrameRect(kv::SurfaceId::Back, box.x, box.y, box.x + box.w, box.y + box.h);
    // The field is copied before the next look-up reuses its buffer.
    char first[2 * kFieldWidthMax + 1];
    std::snprintf(first, sizeof first, "%s", LookupStringField(lines, 0, 2));
    const lay::Rect(&at)[2] = lay::kChooserLine;
    DrawBufferText(first, at[0].x, at[0].y, kTextSize);
    DrawBufferText(LookupStringField(lines, 1, 2), at[1].x, at[1].y, kTextSize);
    const lay::Rect& lit = at[pos == 0 ? 0 : 1];
    BlitRect(kv::SurfaceId::Back, lit.x, lit.y, lit.w, lit.h, nullptr, 0, 0, kv::BlitMode::Invert);
}

void Operate::ShowAmount() {
    constexpr int kPen = 5;
    const bool colour = kv::ColourStyle();
    const uint32_t line = colour ? kPanelLine : 0x000000;
    const uint32_t fill = colour ? kPanelFill : 0xFFFFFF;
    const lay::Rect panel = lay::AmountPanelFor(DigitCount());
    const int l = panel.x, t = panel.y;
    const int r = l + panel.w, b = t + panel.h;
    // Two fills make an outline centred on the panel's edge: of its 5 units, the left side covers
    // l - 2 to l + 3 and the right side r - 2 to r + 3.
    FillRect(kv::SurfaceId::Back, l - kPen / 2, t - kPen / 2, r + kPen - kPen / 2, b + kPen - kPen / 2, line);
    FillRect(kv::SurfaceId::Back, l + kPen - kPen / 2, t + kPen - kPen / 2, r - kPen / 2, b - kPen / 2, fill);
    static const char* const kTitles[3] = {"ATRR_STR62", "ATRR_STR61", "ATRR_STR60"};
    if (mode >= 1 && mode <= 3) DrawBufferText(LookupString(kTitles[mode - 1]), 250, 220, kTextSize);
    DrawBufferText(LookupString("ATRR_STR63"), 210, 280, kTextSize);
    DrawBufferText(LookupString("ATRR_STR64"), 210, 340, kTextSize);
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(max));
    const lay::Rect& cell = lay::kAmountDigit;
    DrawBufferText(text, cell.x, 340, kTextSize);
    // The amount shows every digit of the maximum, one cell each.
    std::snprintf(text, sizeof text, "%0*d", static_cast<int>(DigitCount()), static_cast<int>(value));
    // Digits are drawn one at a time so that they keep the pitch the highlight below counts in,
    // whatever the font's own spacing.
    for (int i = 0; text[i]; ++i) {
        const char digit[2] = {text[i], '\0'};
        DrawBufferText(digit, cell.x + kDigitPitch * i, cell.y, kTextSize);
    }
    BlitRect(kv::SurfaceId::Back, cell.x + kDigitPitch * pos, cell.y, kDigitPitch, cell.h, nullptr, 0, 0,
             kv::BlitMode::Invert);
}
