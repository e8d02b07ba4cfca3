// The 800 x 600 screen and every drawing operation the screens use.
//
// Three surfaces: the window surface (what the window shows; drawing there
// is seen at once and wiped by the next repaint), the back buffer (lasting;
// every repaint copies it to the window surface) and the scratch surface
// (where a just-loaded picture sits; its resting content is Res/01a.sbp).
// Picture operations put the picture's top-left at (x, y + 50).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "picture.h"
#include "platform/platform.h"

namespace kv {

constexpr int kW = plat::kScreenW;
constexpr int kH = plat::kScreenH;

// The pixels of a surface (0x00RRGGBB, row by row), zero when new. They
// live in large pages of their own: the system hands them out zeroed, and
// a first touch costs a fault for each 2 MiB rather than for each 4 KiB.
class PixelPlane {
public:
    static constexpr size_t kCount = static_cast<size_t>(kW) * kH;
    static constexpr size_t kBytes = kCount * sizeof(uint32_t);

    PixelPlane();
    PixelPlane(const PixelPlane& other);
    PixelPlane& operator=(const PixelPlane& other);
    ~PixelPlane();

    operator uint32_t*() { return p_; }
    operator const uint32_t*() const { return p_; }
    uint32_t* data() { return p_; }
    const uint32_t* data() const { return p_; }
    uint32_t* begin() { return p_; }
    uint32_t* end() { return p_ + kCount; }

private:
    uint32_t* p_ = nullptr;
    bool large_ = false;  // from AllocateLarge, else from calloc
};

struct Surface {
    PixelPlane px;
    uint32_t textColour = 0;  // 0x00RRGGBB
    bool transparentText = false;
    uint32_t backColour = 0x00FFFFFF;  // opaque text background (white)
    // The rows drawn on since ForgetDrawnRows, [drawnTop, drawnBottom): every
    // drawing operation notes the rows it writes, so that the map kept
    // between report panels needs to put back only those.
    int drawnTop = 0, drawnBottom = kH;
    // The rows drawn on since the whole window surface last took the back
    // buffer, [unshownTop, unshownBottom): what a present limited to the
    // changes copies (see PresentChangesOnly).
    int unshownTop = 0, unshownBottom = kH;

    void NoteDrawnRows(int top, int bottom) {
        top = top < 0 ? 0 : top;
        bottom = bottom > kH ? kH : bottom;
        if (top >= bottom) return;
        if (top < drawnTop) drawnTop = top;
        if (bottom > drawnBottom) drawnBottom = bottom;
        if (top < unshownTop) unshownTop = top;
        if (bottom > unshownBottom) unshownBottom = bottom;
    }
    void ForgetDrawnRows() { drawnTop = kH, drawnBottom = 0; }
    void ForgetUnshownRows() { unshownTop = kH, unshownBottom = 0; }
};

enum class SurfaceId { Window, Back, Scratch };
enum class BlitMode { Copy, And, Or, Invert };

struct Canvas {
    Surface window;
    Surface back;
    Surface scratch;
    bool repaintPending = false;
    bool windowDirty = false;  // window surface changed since last shown
    bool quitPending = false;  // a close request that arrived during a Wait
    // Every present shows the whole surface, the parts too: what a check of
    // the partial presents compares them with.
    bool wholeFrames = false;
    // While a PresentChangesOnly lives: the window surface equals the back
    // buffer outside the rows either of them noted since the last present.
    int changesOnly = 0;
    bool windowMatches = false;
    plat::Platform* platform = nullptr;
};

// While one lives, PresentNow copies and shows only the rows drawn on (in the
// back buffer or straight onto the window) since the last present, after a
// first present of the whole surface. For a burst of panels shown over one
// screen, such as a month end's reports; inside it every drawing on the two
// surfaces must go through the drawing operations, which note their rows.
class PresentChangesOnly {
public:
    PresentChangesOnly();
    ~PresentChangesOnly();
    PresentChangesOnly(const PresentChangesOnly&) = delete;
    PresentChangesOnly& operator=(const PresentChangesOnly&) = delete;
};

Canvas& TheCanvas();
Surface& SurfaceOf(SurfaceId id);

// Start-up: the surfaces get Res/01a.sbp; style 1 draws text transparently.
void InitCanvas(plat::Platform* platform);

// Clears the three surfaces and the flags (a fresh canvas, for tests).
void ResetCanvas();

// Shows the window surface now (the platform's present).
void ShowWindowSurface();

// What the message loop does when it runs: a pending repaint copies the back
// buffer to the window surface and shows it.
void ServiceRepaint();
// The first half of it: when a repaint is pending, the window surface takes
// the back buffer now, not yet shown, so what is drawn on the window next
// goes over the picture as it is.
void TakePendingRepaint();

}  // namespace kv

// A loaded picture; null when the file can't be read. In colour style the
// first ".sbp" of the path becomes "_c.sbp".
std::unique_ptr<kv::Picture> LoadPicture(const std::string& path);

// Copies w x h from (sx, sy) of the picture to the target at (x, y). A null
// picture copies from the scratch surface's resting content.
void BlitRect(kv::SurfaceId target, int x, int y, int w, int h, const kv::Picture* picture, int sx, int sy,
              kv::BlitMode mode);

void PresentNow();
// Shows only a part of the back buffer, for a frame of which nothing outside
// that part changed since the window surface was last shown as the back
// buffer. Anything drawn straight onto the window and not shown yet makes it
// show the whole back buffer, as PresentNow.
void PresentPartNow(const plat::Box& part);
// Shows the window surface when nothing outside the part was drawn on it
// since it was last shown.
void ShowWindowPart(const plat::Box& part);
void RequestRepaint();
void Wait(int ms);

void DrawPicture(const std::string& path, int x, int y);
void DrawMaskedPicture(const std::string& whitePath, const std::string& blackPath, int x, int y);
void ShowPicture(const std::string& path, int x, int y, int delay);
void FlashPicture(const std::string& path, int x, int y, int delay);

void DrawBufferText(const char* text, int x, int y, int size);
void DrawScreenText(const char* text, int x, int y, int size);
void DrawScreenTextLit(const char* text, int x, int y, int size);

void DrawMessageBox(const char* text, int left, int top, int wCells, int hCells);
void ShowMessage(const char* text1, const char* text2, int left, int top, int wCells, int hCells, int delay);
void ShowMessage3(const char* text1, const char* text2, const char* text3, int left, int top, int wCells, int hCells,
                  int delay);
void ShowMessageCols2(const char* text1, const char* text2, int left, int top, int wCells, int hCells, int delay);
void ShowMessageCols3(const char* text1, const char* text2, const char* text3, int left, int top, int wCells,
                      int hCells, int delay);

// A filled rectangle (GDI-style: pen of the given width and colour around a
// fill), used by the framed panels.
void DrawFrameRect(kv::SurfaceId target, int left, int top, int right, int bottom);
void FillRect(kv::SurfaceId target, int left, int top, int right, int bottom, uint32_t rgb);

// One portrait on screen: a 120 x 120 cell of a portrait sheet.
class Head {
public:
    bool Init(const std::string& path, int32_t index);
    void Show(int x, int y);
    void LoadFromBMP(const kv::Picture* sheet, int x, int y);
    int32_t index = 0;
    std::string path;
};
