#include "canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "log.h"
#include "paths.h"
#include "platform/platform.h"
#include "saturate.h"
#include "settings.h"
#include "style.h"

namespace kv {

Canvas& TheCanvas() {
    static Canvas* canvas = new Canvas();  // lives for the whole run
    return *canvas;
}

PixelPlane::PixelPlane() {
    p_ = static_cast<uint32_t*>(plat::AllocateLarge(kBytes));
    large_ = p_ != nullptr;
    if (!p_) p_ = static_cast<uint32_t*>(std::calloc(kCount, sizeof(uint32_t)));
    if (!p_) throw std::bad_alloc();
}

PixelPlane::PixelPlane(const PixelPlane& other) : PixelPlane() { std::memcpy(p_, other.p_, kBytes); }

PixelPlane& PixelPlane::operator=(const PixelPlane& other) {
    if (this != &other) std::memcpy(p_, other.p_, kBytes);
    return *this;
}

PixelPlane::~PixelPlane() {
    if (large_)
        plat::FreeLarge(p_, kBytes);
    else
        std::free(p_);
}

Surface& SurfaceOf(SurfaceId id) {
    Canvas& c = TheCanvas();
    switch (id) {
        case SurfaceId::Window: return c.window;
        case SurfaceId::Back: return c.back;
        default: return c.scratch;
    }
}

namespace {

void CopyWhole(const Picture& pic, Surface& s) {
    const int w = std::min(pic.width(), kW);
    const int h = std::min(pic.height(), kH);
    for (int y = 0; y < h; ++y) pic.ReadRow(0, y, w, &s.px[y * kW]);
    s.NoteDrawnRows(0, h);
}

}  // namespace

void InitCanvas(plat::Platform* platform) {
    Canvas& c = TheCanvas();
    c.platform = platform;
    const bool transparent = Config().color == 1;
    c.window.transparentText = c.back.transparentText = c.scratch.transparentText = transparent;
    // The resting picture, loaded as it is (never its colour twin).
    Picture rest(GamePath("Res\\01a.sbp"));
    if (rest.ok()) {
        CopyWhole(rest, c.back);
        std::memcpy(c.scratch.px, c.back.px, PixelPlane::kBytes);
    }
}

void ResetCanvas() {
    Canvas& c = TheCanvas();
    for (Surface* s : {&c.window, &c.back, &c.scratch}) {
        std::memset(s->px, 0, PixelPlane::kBytes);
        s->NoteDrawnRows(0, kH);
        s->textColour = 0;
        s->transparentText = false;
        s->backColour = 0x00FFFFFF;
    }
    c.repaintPending = c.windowDirty = c.quitPending = c.wholeFrames = false;
    c.windowMatches = false;
    c.platform = nullptr;
}

PresentChangesOnly::PresentChangesOnly() {
    Canvas& c = TheCanvas();
    // What was drawn before is not known row by row: the first present
    // inside shows the whole surface.
    if (c.changesOnly++ == 0) c.windowMatches = false;
}

PresentChangesOnly::~PresentChangesOnly() {
    Canvas& c = TheCanvas();
    if (c.changesOnly > 0) --c.changesOnly;
}

namespace {
// The window surface has just taken the whole back buffer.
void WindowTookBack(Canvas& c) {
    c.back.ForgetUnshownRows();
    c.window.ForgetUnshownRows();
    c.windowMatches = true;
}
}  // namespace

void ShowWindowSurface() {
    Canvas& c = TheCanvas();
    if (c.platform) c.platform->Present(c.window.px);
    c.windowDirty = false;
}

void TakePendingRepaint() {
    Canvas& c = TheCanvas();
    if (!c.repaintPending) return;
    std::memcpy(c.window.px, c.back.px, PixelPlane::kBytes);
    WindowTookBack(c);
    c.repaintPending = false;
    c.windowDirty = true;
}

void ServiceRepaint() {
    TakePendingRepaint();
    if (TheCanvas().windowDirty) ShowWindowSurface();
}

}  // namespace kv

using kv::BlitMode;
using kv::kH;
using kv::kW;
using kv::SurfaceId;

namespace {
// The full path of a picture in the display style: the colour style's twin
// has "_c" before its ".sbp".
std::string StyledPath(const std::string& path) {
    std::string p = path;
    if (kv::ColourStyle()) {
        const auto at = p.find(".sbp");
        if (at != std::string::npos) p.replace(at, 4, "_c.sbp");
    }
    return kv::GamePath(p);
}
}  // namespace

std::unique_ptr<kv::Picture> LoadPicture(const std::string& path) {
    // Decoded once and kept; the caller gets its own handle on the pixels.
    const auto cached = kv::CachedPicture(StyledPath(path), kv::Config().color);
    if (!cached) return nullptr;
    return std::make_unique<kv::Picture>(*cached);
}

namespace {
// Rows that do not overlap (a picture's row and the surface's): eight
// pixels a step.
using Pixels8 = uint32_t __attribute__((vector_size(32)));
void AndApart(uint32_t* out, const uint32_t* in, int w) {
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        Pixels8 a, b;
        std::memcpy(&a, out + i, sizeof a);
        std::memcpy(&b, in + i, sizeof b);
        a &= b;
        std::memcpy(out + i, &a, sizeof a);
    }
    for (; i < w; ++i) out[i] &= in[i];
}
void OrApart(uint32_t* out, const uint32_t* in, int w) {
    int i = 0;
    for (; i + 8 <= w; i += 8) {
        Pixels8 a, b;
        std::memcpy(&a, out + i, sizeof a);
        std::memcpy(&b, in + i, sizeof b);
        a |= b;
        std::memcpy(out + i, &a, sizeof a);
    }
    for (; i < w; ++i) out[i] |= in[i];
}
// The scratch surface drawn onto itself may overlap: pixel by pixel.
void AndRow(uint32_t* out, const uint32_t* in, int w, bool apart) {
    if (apart) return AndApart(out, in, w);
    for (int i = 0; i < w; ++i) out[i] &= in[i];
}
void OrRow(uint32_t* out, const uint32_t* in, int w, bool apart) {
    if (apart) return OrApart(out, in, w);
    for (int i = 0; i < w; ++i) out[i] |= in[i];
}
}  // namespace

void BlitRect(SurfaceId target, int x, int y, int w, int h, const kv::Picture* picture, int sx, int sy, BlitMode mode) {
    kv::Surface& dst = kv::SurfaceOf(target);
    if (target == SurfaceId::Window) kv::TheCanvas().windowDirty = true;
    // Clip to the source first (nothing outside the picture is copied), then
    // to the target.
    const int srcW = picture ? picture->width() : kW;
    const int srcH = picture ? picture->height() : kH;
    if (mode != BlitMode::Invert) {
        if (sx < 0) {
            x -= sx;
            w += sx;
            sx = 0;
        }
        if (sy < 0) {
            y -= sy;
            h += sy;
            sy = 0;
        }
        w = std::min(w, srcW - sx);
        h = std::min(h, srcH - sy);
    }
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    w = std::min(w, kW - x);
    h = std::min(h, kH - y);
    if (w <= 0 || h <= 0) return;
    dst.NoteDrawnRows(y, y + h);
    const kv::Surface& scratch = kv::TheCanvas().scratch;
    const bool apart = picture || target != SurfaceId::Scratch;
    uint32_t row[kW];  // a row of a picture read in place
    for (int j = 0; j < h; ++j) {
        uint32_t* out = &dst.px[(y + j) * kW + x];
        if (mode == BlitMode::Invert) {
            for (int i = 0; i < w; ++i) out[i] = ~out[i] & 0x00FFFFFF;
            continue;
        }
        const uint32_t* in;
        if (!picture) {
            in = &scratch.px[(sy + j) * kW + sx];
        } else if (picture->Row(0)) {
            in = picture->Row(sy + j) + sx;
        } else if (mode == BlitMode::Copy) {
            picture->ReadRow(sx, sy + j, w, out);  // decoded straight into place
            continue;
        } else {
            picture->ReadRow(sx, sy + j, w, row);
            in = row;
        }
        switch (mode) {
            case BlitMode::Copy: std::memmove(out, in, static_cast<size_t>(w) * 4); break;
            case BlitMode::And: AndRow(out, in, w, apart); break;
            case BlitMode::Or: OrRow(out, in, w, apart); break;
            default: break;
        }
    }
}

void PresentNow() {
    kv::Canvas& c = kv::TheCanvas();
    if (c.changesOnly > 0 && c.windowMatches && !c.wholeFrames) {
        const int top = std::min(c.back.unshownTop, c.window.unshownTop);
        const int bottom = std::min(std::max(c.back.unshownBottom, c.window.unshownBottom), kH);
        c.back.ForgetUnshownRows();
        c.window.ForgetUnshownRows();
        if (top >= bottom) {
            c.windowDirty = false;  // nothing differs from what is shown
            return;
        }
        const size_t from = static_cast<size_t>(top) * kW, count = static_cast<size_t>(bottom - top) * kW;
        std::memcpy(c.window.px.data() + from, c.back.px.data() + from, count * sizeof(uint32_t));
        ShowWindowPart(plat::Box{0, top, kW, bottom - top});
        return;
    }
    std::memcpy(c.window.px, c.back.px, kv::PixelPlane::kBytes);
    kv::WindowTookBack(c);
    kv::ShowWindowSurface();
}

void PresentPartNow(const plat::Box& part) {
    kv::Canvas& c = kv::TheCanvas();
    if (c.windowDirty || c.wholeFrames) {
        PresentNow();
        return;
    }
    const int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    const int x1 = std::min(part.x + part.w, kW), y1 = std::min(part.y + part.h, kH);
    if (x1 <= x0 || y1 <= y0) return;  // nothing to show
    for (int y = y0; y < y1; ++y)
        std::memcpy(&c.window.px[y * kW + x0], &c.back.px[y * kW + x0], static_cast<size_t>(x1 - x0) * 4);
    ShowWindowPart(plat::Box{x0, y0, x1 - x0, y1 - y0});
}

void ShowWindowPart(const plat::Box& part) {
    kv::Canvas& c = kv::TheCanvas();
    if (c.wholeFrames) return kv::ShowWindowSurface();
    if (c.platform) c.platform->PresentPart(c.window.px, part);
    c.windowDirty = false;
}

void RequestRepaint() { kv::TheCanvas().repaintPending = true; }

void Wait(int ms) {
    kv::Canvas& c = kv::TheCanvas();
    if (!c.platform) return;
    // What was drawn on the window surface is seen during the wait.
    if (c.windowDirty) kv::ShowWindowSurface();
    if (ms <= 0) return;
    // The log lines gathered so far go out before the game sits idle.
    kv::FlushLog();
    // Sleeps on the event queue until the time is up: input during a wait
    // is lost; a close request is kept.
    const uint32_t t0 = c.platform->Ticks();
    for (uint32_t spent = 0; spent < static_cast<uint32_t>(ms); spent = c.platform->Ticks() - t0) {
        plat::Event ev;
        if (!c.platform->NextEvent(ev, static_cast<int>(static_cast<uint32_t>(ms) - spent))) {
            // A platform that came back early (nothing to wait on) sleeps a
            // little and looks again.
            if (c.platform->Ticks() - t0 < static_cast<uint32_t>(ms)) c.platform->Sleep(1);
            continue;
        }
        if (ev.type == plat::Event::Type::Quit) c.quitPending = true;
        if (ev.type == plat::Event::Type::Expose) kv::ShowWindowSurface();
    }
}

namespace {

// The placement rule of the picture operations: top-left at (x, y + 50), at
// most 800 x 480 of the picture.
void CopyPicture(SurfaceId target, const std::string& path, int x, int y, BlitMode mode) {
    auto pic = LoadPicture(path);
    BlitRect(target, x, y + 50, 800, 480, pic.get(), 0, 0, mode);
}

int Delay(int delay) { return delay == -1 ? 2000 : delay; }

}  // namespace

void DrawPicture(const std::string& path, int x, int y) { CopyPicture(SurfaceId::Back, path, x, y, BlitMode::Copy); }

void DrawMaskedPicture(const std::string& whitePath, const std::string& blackPath, int x, int y) {
    CopyPicture(SurfaceId::Back, blackPath, x, y, BlitMode::Or);
    CopyPicture(SurfaceId::Back, whitePath, x, y, BlitMode::And);
}

void ShowPicture(const std::string& path, int x, int y, int delay) {
    CopyPicture(SurfaceId::Back, path, x, y, BlitMode::Copy);
    PresentNow();
    Wait(Delay(delay));
}

void FlashPicture(const std::string& path, int x, int y, int delay) {
    CopyPicture(SurfaceId::Window, path, x, y, BlitMode::Copy);
    RequestRepaint();
    Wait(Delay(delay));
}

namespace {

void WriteText(SurfaceId target, const char* text, int x, int y, double scale, int pair) {
    const kv::GameFont font = MakeGameFont(scale);
    SetTextColourPair(pair, target);
    kv::DrawText(target, text, x, y, font);
    if (target == SurfaceId::Window) kv::TheCanvas().windowDirty = true;
    RequestRepaint();
    kv::SurfaceOf(target).textColour = 0;
}

int Bytes(const char* s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

}  // namespace

void DrawBufferText(const char* text, int x, int y, int size) {
    WriteText(SurfaceId::Back, text, x, y, size / 50.0, 0);
}

void DrawScreenText(const char* text, int x, int y, int size) {
    WriteText(SurfaceId::Window, text, x, y, size / 50.0, 0);
}

void DrawScreenTextLit(const char* text, int x, int y, int size) {
    WriteText(SurfaceId::Window, text, x, y, size / 50.0, 1);
}

void FillRect(SurfaceId target, int left, int top, int right, int bottom, uint32_t rgb) {
    kv::Surface& s = kv::SurfaceOf(target);
    if (target == SurfaceId::Window) kv::TheCanvas().windowDirty = true;
    const int x0 = std::max(0, left), x1 = std::min(kW, right);
    const int y0 = std::max(0, top), y1 = std::min(kH, bottom);
    if (x1 <= x0 || y1 <= y0) return;
    s.NoteDrawnRows(y0, y1);
    // The first row is filled, the others are copies of it.
    uint32_t* first = &s.px[y0 * kW + x0];
    std::fill(first, first + (x1 - x0), rgb);
    for (int y = y0 + 1; y < y1; ++y) std::memcpy(&s.px[y * kW + x0], first, static_cast<size_t>(x1 - x0) * 4);
}

void DrawFrameRect(SurfaceId target, int left, int top, int right, int bottom) {
    const kv::FrameStyle st = MakeFrameStyle();
    const int lw = std::max(1, st.lineWidth);
    // The pen is centred on the outline, as a drawn rectangle's is.
    const int in = lw / 2;
    const int outL = left - in, outT = top - in, outR = right + (lw - in), outB = bottom + (lw - in);
    const int inL = left + (lw - in), inT = top + (lw - in), inR = right - in, inB = bottom - in;
    if (inR <= inL || inB <= inT) {
        FillRect(target, outL, outT, outR, outB, st.line);
        return;
    }
    // The outline as four bands around the inside, so no pixel is filled twice.
    FillRect(target, outL, outT, outR, inT, st.line);
    FillRect(target, outL, inB, outR, outB, st.line);
    FillRect(target, outL, inT, inL, inB, st.line);
    FillRect(target, inR, inT, outR, inB, st.line);
    FillRect(target, inL, inT, inR, inB, st.fill);
}

void DrawMessageBox(const char* text, int left, int top, int wCells, int hCells) {
    if (kv::PanelPictureStyle()) {
        auto pic = LoadPicture("Res\\messageback.sbp");
        BlitRect(SurfaceId::Back, left, top, 800, 480, pic.get(), 0, 0, BlitMode::Copy);
    } else {
        DrawFrameRect(SurfaceId::Back, left, top, left + 60 * wCells, top + 60 * hCells);
    }
    WriteText(SurfaceId::Back, text, left + 5, top + 5, 0.9, 0);
}

namespace {

// The back buffer's rows under a message's plank, as they were before it:
// the plank is laid into the lasting buffer, so when the message has had its
// time these rows go back and no empty plank outlives its text.
struct UnderPlank {
    int top = 0, bottom = 0;
    std::vector<uint32_t> px;
};

// Steps 1-2 of every message: the panel (picture into the back buffer and
// presented, or a frame on the window surface, which the next repaint wipes).
UnderPlank MessagePanel(int left, int top, int wCells, int hCells) {
    UnderPlank under;
    if (kv::PanelPictureStyle()) {
        const auto pic = LoadPicture("Res\\messageback.sbp");
        const int h = pic ? std::min(pic->height(), 480) : 0;
        under.top = std::clamp(top, 0, kv::kH);
        under.bottom = std::clamp(top + h, under.top, kv::kH);
        const uint32_t* back = kv::SurfaceOf(SurfaceId::Back).px;
        under.px.assign(back + static_cast<size_t>(under.top) * kv::kW,
                        back + static_cast<size_t>(under.bottom) * kv::kW);
        ShowPicture("Res\\messageback.sbp", left - 20, top - 50, 0);
    } else {
        // The frame goes over what the back buffer shows now, not over a
        // window still showing what was there before (a menu just closed).
        kv::TakePendingRepaint();
        DrawFrameRect(SurfaceId::Window, left, top, left + 60 * wCells, top + 60 * hCells);
    }
    return under;
}

void MessageText(const char* text, int x, int y, bool white) {
    if (!text || !*text) return;
    const kv::GameFont font = MakeGameFont(1.0);
    SetTextColourPair(0, SurfaceId::Window);
    if (white) kv::SurfaceOf(SurfaceId::Window).textColour = 0xFFFFFF;
    kv::DrawText(SurfaceId::Window, text, x, y, font);
    kv::TheCanvas().windowDirty = true;
}

void EndMessage(int delay, const UnderPlank& under) {
    RequestRepaint();
    kv::SurfaceOf(SurfaceId::Window).textColour = 0;
    Wait(delay);
    if (under.px.empty()) return;
    kv::Surface& back = kv::SurfaceOf(SurfaceId::Back);
    std::copy(under.px.begin(), under.px.end(), back.px + static_cast<size_t>(under.top) * kv::kW);
    back.NoteDrawnRows(under.top, under.bottom);
    RequestRepaint();
}

}  // namespace

void ShowMessage(const char* text1, const char* text2, int left, int top, int wCells, int hCells, int delay) {
    const UnderPlank under = MessagePanel(left, top, wCells, hCells);
    // White suits the colour panel, where text has no background of its
    // own. The grey style lays text on opaque white cells, so white there
    // would vanish; it keeps the style's normal colour as the other
    // messages do.
    const bool white = kv::ColourStyle();
    MessageText(text1, left + 5, top + 5, white);
    MessageText(text2, left + 25 * Bytes(text1) + 40, top + 5, white);
    EndMessage(delay, under);
}

void ShowMessage3(const char* text1, const char* text2, const char* text3, int left, int top, int wCells, int hCells,
                  int delay) {
    const UnderPlank under = MessagePanel(left, top, wCells, hCells);
    MessageText(text1, left + 5, top + 5, false);
    MessageText(text2, left + 25 * Bytes(text1) + 40, top + 5, false);
    MessageText(text3, left + 25 * Bytes(text1) + 25 * Bytes(text2) + 75, top + 5, false);
    EndMessage(delay, under);
}

void ShowMessageCols2(const char* text1, const char* text2, int left, int top, int wCells, int hCells, int delay) {
    const UnderPlank under = MessagePanel(left, top, wCells, hCells);
    MessageText(text1, left + 5, top + 5, false);
    MessageText(text2, left + 125, top + 5, false);
    EndMessage(delay, under);
}

void ShowMessageCols3(const char* text1, const char* text2, const char* text3, int left, int top, int wCells,
                      int hCells, int delay) {
    const UnderPlank under = MessagePanel(left, top, wCells, hCells);
    MessageText(text2, left + 5, top + 5, false);
    MessageText(text1, left + 135, top + 5, false);
    MessageText(text3, left + 375, top + 5, false);
    EndMessage(delay, under);
}

bool Head::Init(const std::string& sheet, int32_t cell) {
    WriteLog(1, "Head::Init", "", cell);
    if (sheet.size() > 49) return false;
    path = sheet;
    index = cell;
    return true;
}

void Head::Show(int x, int y) {
    WriteLog(1, "Head::Show", "", index);
    if (index < 0) return;
    // Only the face is read from the sheet, which is never held whole.
    const int sx = (index % 10) * 120;
    const int sy = kv::SatMul(index / 10, 120);
    const auto face = kv::CachedPicturePart(StyledPath(path), kv::Config().color, sx, sy, 120, 120);
    if (!face) {
        LoadFromBMP(nullptr, x, y);  // no sheet: what the missing picture shows
        return;
    }
    BlitRect(SurfaceId::Back, x, y, 120, 120, face.get(), 0, 0, BlitMode::Copy);
    RequestRepaint();
}

void Head::LoadFromBMP(const kv::Picture* sheet, int x, int y) {
    if (index < 0) return;
    const int sx = (index % 10) * 120;
    const int sy = kv::SatMul(index / 10, 120);  // a damaged index stays outside the sheet
    BlitRect(SurfaceId::Back, x, y, 120, 120, sheet, sx, sy, BlitMode::Copy);
    RequestRepaint();
}
