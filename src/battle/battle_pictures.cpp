/*
 * Keeps decoded battle pictures in one store for the whole process and draws from it. Each drawing
 * asks BattlePicture by path, which answers from the store or loads the picture and keeps it. The
 * store holds pictures of one display style and one game folder at a time, and a change of either
 * empties it. HoldBattlePictures may fill it ahead of time, but nothing depends on that, since a
 * picture not yet held is read at its first drawing. Pointers handed out end with
 * ForgetBattlePictures or such a change, so callers should ask again rather than keep them.
 */
#include "battle_pictures.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_copies.h"
#include "toolkit/banner_flag.h"
#include "toolkit/paths.h"
#include "toolkit/settings.h"

namespace {

struct Held {
    std::string path;
    // Held by pointer so that the picture stays where it is when the vector grows; BattlePicture
    // hands out its address.
    std::unique_ptr<kv::Picture> picture;
};

struct HeldPictures {
    std::vector<Held> pictures;  // a battle draws some thirty
    int style = -1;
    std::string base;  // the game folder they were read from
};

// Made at first use and never destroyed, so the order of destruction at exit cannot take it from
// code still using it.
HeldPictures& Store() {
    static HeldPictures* store = new HeldPictures();  // lives for the whole run
    return *store;
}

}  // namespace

const kv::Picture* BattlePicture(const char* path) {
    HeldPictures& s = Store();
    // Checked on each call, as the same path can mean another picture in another style or folder.
    // Clearing here ends the pointers given out before.
    if (s.style != kv::Config().color || s.base != kv::BaseFolder()) {
        s.pictures.clear();
        s.style = kv::Config().color;
        s.base = kv::BaseFolder();
    }
    for (const Held& h : s.pictures)
        if (h.path == path) return h.picture.get();
    auto picture = LoadPicture(path);
    // A failure is not remembered, so each later call tries the file again.
    if (!picture) return nullptr;
    // The cache keeps a picture decoded from the second time it is asked
    // for: ask again, so that the battle and the cache share its pixels.
    if (!picture->decoded()) {
        auto again = LoadPicture(path);
        // If the second request brings no decoded picture either, a decoded copy of the first is
        // made and held for this store alone.
        picture = again && again->decoded() ? std::move(again) : std::make_unique<kv::Picture>(picture->Decoded());
    }
    s.pictures.push_back(Held{path, std::move(picture)});
    return s.pictures.back().picture.get();
}

// The box returned has its size limited but is not cut at the screen's edges. A 100 x 40 picture
// at (10, 20) gives x 10, y 70, 100 x 40.
plat::Box DrawBattlePicture(kv::SurfaceId target, const char* path, int x, int y, kv::BlitMode mode) {
    // Placed as every picture operation places its picture (50 lower), at
    // most 800 x 480 of it; a missing one copies the resting screen, as
    // those do.
    const kv::Picture* picture = BattlePicture(path);
    constexpr int kMostW = kv::kW, kMostH = kv::kH - 120;
    BlitRect(target, x, y + 50, kMostW, kMostH, picture, 0, 0, mode);
    if (!picture) return plat::Box{x, y + 50, kMostW, kMostH};
    return plat::Box{x, y + 50, std::min(picture->width(), kMostW), std::min(picture->height(), kMostH)};
}

// Where the mask is 0xFFFFFF the picture's colour replaces the background; where the mask is 0 and
// the picture 0xFFFFFF the background stays.
void MaskedRow(uint32_t* out, const uint32_t* mask, const uint32_t* picture, int w) {
    // Four pixels a step.
    typedef uint32_t Four __attribute__((vector_size(16)));
    int i = 0;
    for (; i + 4 <= w; i += 4) {
        Four o, m, p;
        // Copied with memcpy because a row may start at any x, so its address need not be a
        // multiple of 16.
        std::memcpy(&o, out + i, sizeof o);
        std::memcpy(&m, mask + i, sizeof m);
        std::memcpy(&p, picture + i, sizeof p);
        o = (o | m) & p;
        std::memcpy(out + i, &o, sizeof o);
    }
    // The last 0 to 3 pixels: of a width of 10, the loop above does 8 and this one 2.
    for (; i < w; ++i) out[i] = (out[i] | mask[i]) & picture[i];
}

// The first path is the picture and the second its mask. Pairs that don't suit the single pass go
// through two ordinary copies.
plat::Box DrawBattleMasked(const char* white, const char* black, int x, int y) {
    const kv::Picture* wp = BattlePicture(white);
    const kv::Picture* bp = BattlePicture(black);
    // Two pictures of one size, wholly on the screen: both copies in one
    // pass over the rows.
    constexpr int kMostW = kv::kW, kMostH = kv::kH - 120;
    const int top = y + 50;
    // A negative x or top would index before the start of a row or of the surface, so those go to
    // the copies below. The right and bottom edges are cut here instead.
    if (wp && bp && wp->decoded() && bp->decoded() && wp->width() == bp->width() && wp->height() == bp->height() &&
        x >= 0 && top >= 0) {
        const plat::Box drawn{x, top, std::min(wp->width(), kMostW), std::min(wp->height(), kMostH)};
        // On a screen 800 wide, a picture 18 wide at x = 790 has only 10 columns written; more
        // would run on into the next row.
        const int cw = std::min(drawn.w, kv::kW - x), ch = std::min(drawn.h, kv::kH - top);
        if (cw <= 0 || ch <= 0) return drawn;
        kv::Surface& back = kv::SurfaceOf(kv::SurfaceId::Back);
        // The rows are written straight into px, so the surface has to be told which ones changed.
        back.NoteDrawnRows(top, top + ch);
        for (int j = 0; j < ch; ++j) MaskedRow(&back.px[(top + j) * kv::kW + x], bp->Row(j), wp->Row(j), cw);
        return drawn;
    }
    // The mask must go first: or'ed in after the picture, it would turn the figure white.
    const plat::Box a = DrawBattlePicture(kv::SurfaceId::Back, black, x, y, kv::BlitMode::Or);
    const plat::Box b = DrawBattlePicture(kv::SurfaceId::Back, white, x, y, kv::BlitMode::And);
    return plat::Union(a, b);
}

void DrawBattleFlag(int32_t banner, int x, int y) {
    // This also covers -1, the value a side's banner has until one is set; no flag is drawn then.
    if (banner < 0 || banner >= kv::kBannerCount) return;
    // Where the flag's own drawing puts the corner of its 18 x 22 picture
    // (a picture operation adds 50 to y).
    constexpr int kFlagW = 18, kFlagH = 22;
    // With the foot at (100, 200) the picture starts at x = 96. The 50 taken off here is added
    // again by DrawBattleMasked, so it spans y 178 up to 200.
    DrawBattleMasked(kv::BannerPicture(banner).c_str(), kv::BannerMask(banner).c_str(), x - kFlagW / 4,
                     y - kFlagH - 50);
}

void HoldBattlePictures(bool scenes) {
    static const char* const kEveryTurn[] = {"Res\\Fight\\tiles.sbp",
                                             "Res\\Fight\\fight_bing.sbp",
                                             "Res\\Fight\\fight_bingmask.sbp",
                                             "Res\\Fight\\arrow.sbp",
                                             "Res\\Fight\\arrowmask.sbp",
                                             "Res\\Fight\\stepcross.sbp",
                                             "Res\\Fight\\stepcrossmask.sbp",
                                             "Res\\Fight\\stepat.sbp",
                                             "Res\\Fight\\stepatmask.sbp",
                                             "Res\\Fight\\atshow.sbp",
                                             "Res\\Fight\\atshowmask.sbp",
                                             "Res\\Fight\\sj.sbp",
                                             "Res\\Fight\\sjmask.sbp",
                                             "Res\\Fight\\sw.sbp",
                                             "Res\\Fight\\swmask.sbp",
                                             "Res\\Fight\\fight_statue.sbp",
                                             "Res\\Fight\\fight_messagekuang.sbp"};
    static const char* const kScenes[] = {"Res\\Fight\\SpeBack.sbp",     "Res\\Fight\\fight_left.sbp",
                                          "Res\\Fight\\fight_right.sbp", "Res\\Fight\\fight_skill.sbp",
                                          "Res\\Fight\\arrow1.sbp",      "Res\\Fight\\arrow2.sbp"};
    // The results are not needed: a picture that can't be read is simply tried again when it is
    // drawn, and one already held costs only the search.
    for (const char* path : kEveryTurn) BattlePicture(path);
    if (scenes)
        for (const char* path : kScenes) BattlePicture(path);
}

// Style and folder stay as they were, so the next request just starts filling the list again.
void ForgetBattlePictures() { Store().pictures.clear(); }
