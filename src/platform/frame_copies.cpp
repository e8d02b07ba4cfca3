/*
 * Tracks which pixels of a new picture differ from the one on show. Give and GivePart write into
 * pending_ and set or widen handed_; Take narrows that box to the pixels that differ, copies them
 * into shown_ and ends the wait. This rests on one invariant: outside handed_ the two copies are
 * equal, so Take does not look there.
 */
#include "frame_copies.h"

#include <algorithm>
#include <cstring>

#include "platform.h"

namespace plat {

Box Union(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return Box{x0, y0, x1 - x0, y1 - y0};
}

namespace {
constexpr size_t kPixels = static_cast<size_t>(kScreenW) * kScreenH;
constexpr Box kWhole{0, 0, kScreenW, kScreenH};

// Clips to the picture: x = -10 with w = 30 gives x0 = 0 and x1 = 20, a width of 20.
Box OnScreen(const Box& b) {
    const int x0 = std::max(b.x, 0), y0 = std::max(b.y, 0);
    const int x1 = std::min(b.x + b.w, kScreenW), y1 = std::min(b.y + b.h, kScreenH);
    if (x1 <= x0 || y1 <= y0) return Box{};
    return Box{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

FrameCopies::FrameCopies() : shown_(kPixels, 0), pending_(kPixels, 0) {}

void FrameCopies::Give(const uint32_t* pixels) {
    std::memcpy(pending_.data(), pixels, kPixels * 4);
    handed_ = kWhole;
    waiting_ = true;
}

void FrameCopies::GivePart(const uint32_t* pixels, const Box& part) {
    const Box b = OnScreen(part);
    if (b.empty()) return;
    for (int y = b.y; y < b.y + b.h; ++y) {
        // The source is laid out as a whole frame, so one index serves both buffers.
        const size_t at = static_cast<size_t>(y) * kScreenW + b.x;
        std::memcpy(&pending_[at], pixels + at, static_cast<size_t>(b.w) * 4);
    }
    // United, not replaced: parts given since the last Take are still pending.
    handed_ = Union(handed_, b);
    waiting_ = true;
}

Box FrameCopies::Take() {
    if (!waiting_) return Box{};
    waiting_ = false;
    const Box area = handed_;
    handed_ = Box{};
    // Outside the handed area both copies are alike: the rows and columns
    // that differ are looked for inside it.
    const int x0 = area.x, x1 = area.x + area.w;
    const size_t bytes = static_cast<size_t>(area.w) * 4;
    auto at = [x0](int y) { return static_cast<size_t>(y) * kScreenW + x0; };
    int top = area.y, bottom = area.y + area.h;
    while (top < bottom && std::memcmp(&shown_[at(top)], &pending_[at(top)], bytes) == 0) ++top;
    // Past this point some row differs, which is what stops the next loop.
    if (top == bottom) return Box{};  // nothing changed
    while (std::memcmp(&shown_[at(bottom - 1)], &pending_[at(bottom - 1)], bytes) == 0) --bottom;
    // The edges start inside out and each row can only widen them. Once left is 5, later rows are
    // searched in columns x0 to 4 alone.
    int left = x1, right = x0;
    for (int y = top; y < bottom; ++y) {
        const uint32_t* a = &shown_[static_cast<size_t>(y) * kScreenW];
        const uint32_t* b = &pending_[static_cast<size_t>(y) * kScreenW];
        // Eight pixels a step while they agree, then one by one.
        constexpr int kStep = 8;
        int l = x0;
        while (l + kStep <= left && std::memcmp(a + l, b + l, kStep * 4) == 0) l += kStep;
        while (l < left && a[l] == b[l]) ++l;
        left = l;
        int r = x1;
        while (r - kStep >= right && std::memcmp(a + r - kStep, b + r - kStep, kStep * 4) == 0) r -= kStep;
        while (r > right && a[r - 1] == b[r - 1]) --r;
        right = r;
    }
    for (int y = top; y < bottom; ++y) {
        const size_t from = static_cast<size_t>(y) * kScreenW + left;
        std::memcpy(&shown_[from], &pending_[from], static_cast<size_t>(right - left) * 4);
    }
    return Box{left, top, right - left, bottom - top};
}

}  // namespace plat
