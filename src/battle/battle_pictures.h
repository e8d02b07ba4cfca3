// The pictures a battle draws frame after frame (the tiles, the figures,
// the markers, the scenes and the message frame), decoded once and held
// until the battle is over, so that a frame neither builds paths nor asks
// the shared picture cache, which other screens may empty.
#pragma once

#include "toolkit/canvas.h"

// The picture at a game path ("Res\\Fight\\tiles.sbp"), in the present
// display style; null when it can't be read (it is looked for again the next
// time). Stays valid until ForgetBattlePictures or a change of style.
const kv::Picture* BattlePicture(const char* path);

// As DrawPicture and DrawMaskedPicture, from the held pictures; the part of
// the screen they may have drawn on.
plat::Box DrawBattlePicture(kv::SurfaceId target, const char* path, int x, int y,
                            kv::BlitMode mode = kv::BlitMode::Copy);
plat::Box DrawBattleMasked(const char* white, const char* black, int x, int y);

// A banner's flag with its foot's left part at (x, y), as kv::DrawBannerFlag
// draws it, from the held pictures.
void DrawBattleFlag(int32_t banner, int x, int y);

// One row of a masked drawing: the mask's pixels or'ed in, then the
// picture's and'ed, as the two copies of DrawBattleMasked leave them.
void MaskedRow(uint32_t* out, const uint32_t* mask, const uint32_t* picture, int w);

// Reads at once what every turn draws (and the scenes' pictures when they
// are shown), so that the first blow of the battle does not wait for them.
void HoldBattlePictures(bool scenes);

// Lets the held pictures go: a battle begins or ends.
void ForgetBattlePictures();
