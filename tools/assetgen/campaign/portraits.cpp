// The portrait sheets: one 120 x 120 face per general of a period, ten a row,
// in id order. Each face follows the general's record: his age (beard, grey
// hair, lines), his bent (armour and helmet for the martial, robe and cap for
// the scholarly), and a crown for a ruler. The features come from his name, so
// the same man keeps his face from one period to the next.
#include "catalog.h"
#include "layout.h"
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace camp {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Integer division: if the slot count were not a multiple of the column count, the sheet would
// come out one row short and the last slots would be drawn below its edge.
constexpr int kSheetRows = kHeroSlots / kHeadColumns;
// Indexed by period number, the same index that picks the world's period and its source files in
// AddPortraitPictures, so the order here must follow the periods.
const char* kSheets[kPeriods] = {"Head/1dznq.sbp", "Head/2ccjq.sbp", "Head/3cbzz.sbp", "Head/4sgdl.sbp"};

// Chosen in LookOf from force minus intellect. It steers the face, the clothes, the headgear and
// the paper tone together.
enum class Bent { Martial, Balanced, Scholarly };

// Everything the drawing steps need to know about one man, worked out once by LookOf and then only
// read. Lengths are in the units of a 120 x 120 cell, before Portrait enlarges the figure by 1.14.
struct Look {
    Bent bent;
    bool ruler;
    // True when the hero's ruler field is 0. Only Headgear looks at it, to allow the plain
    // topknot.
    bool free;
    int age;
    // Features, fixed by the name.
    double faceW, faceH, jaw, browTilt, eyeGap, noseLen, mouthW;
    int beardStyle;  // 0 none, 1 moustache, 2 moustache and goatee, 3 full, 4 long
    // 0 to 2, read differently by each branch of Headgear: 0 gives a free man the topknot, 2 gives
    // a young martial man the headband, 1 gives the others the head cloth.
    int capStyle;
    // 0 to 3, used only for martial headgear: 0 is the plain tasselled helmet, 1 adds wings, 2 is
    // the round helmet with a neck curtain, 3 the soft cap.
    int helmStyle;
    double eyeOpen, offset;
    Rgb skin, robe, trim, plume, metal;
    // Also read bit by bit: bit 0 decides whether a balanced man is dressed as a soldier, bit 1
    // picks the jewel of a crown.
    uint32_t seed;
};

// Turns a record and a name into a Look. All random features come from one noise stream seeded by
// the name, so the order of the draws is part of the result: adding, removing or moving one
// changes each feature after it. No draw depends on age or ability, so a man whose record changes
// between periods still gets the same draws.
Look LookOf(const Hero& h, const std::string& name) {
    uint32_t seed = 2166136261u;
    if (name.empty()) {
        // Without this case each nameless hero would share the bare starting seed and so the same
        // features. The id, which Sheet sets to the slot number, tells them apart.
        seed = Hash(static_cast<uint32_t>(h.id), 7);
    } else {
        // The 32-bit FNV-1a hash: xor the byte in, then multiply, with unsigned overflow wrapping
        // as intended. Reading the name as unsigned char keeps bytes above 127 from being
        // sign-extended. Changing the hash or the encoding of the names would give the men new
        // faces.
        for (unsigned char c : name) seed = (seed ^ c) * 16777619u;
    }
    art::Noise n(seed);
    Look l;
    l.seed = seed;
    l.ruler = h.IsRuler();
    l.free = h.ruler == 0;
    l.age = h.age;
    const int lead = h.force - h.intellect;
    // A lead must exceed 12 to count. Force 80 against intellect 68 is a lead of 12 and stays
    // Balanced; force 81 makes it 13 and Martial.
    l.bent = lead > 12 ? Bent::Martial : lead < -12 ? Bent::Scholarly : Bent::Balanced;
    l.faceW = 15.5 + n.Unit() * 3.5 + (l.bent == Bent::Martial ? 1.0 : 0.0);
    l.faceH = 20.0 + n.Unit() * 3.5;
    l.jaw = 0.68 + n.Unit() * 0.3 + (l.bent == Bent::Martial ? 0.08 : 0.0);
    // Positive tilt lowers the inner ends of the brows and raises the outer ones, which gives the
    // martial their frown. The random part moves it by up to 0.8 either way.
    l.browTilt = (l.bent == Bent::Martial ? 1.8 : l.bent == Bent::Scholarly ? -0.4 : 0.6) + (n.Unit() - 0.5) * 1.6;
    l.eyeGap = 7.0 + n.Unit() * 1.6;
    l.noseLen = 8.5 + n.Unit() * 3.0;
    l.mouthW = 5.0 + n.Unit() * 2.5;
    // Beards grow with age; some men stay clean-shaven.
    const double shave = n.Unit();
    // The single draw is compared with different limits at each age, so a man's beard only stays
    // or grows as he gets older. A draw of 0.5 gives nothing at 19, a moustache at 25, a goatee at
    // 30 and a long beard at 45; a draw of 0.3 gives none, none, a goatee and a full beard.
    if (h.age < 20)
        l.beardStyle = 0;
    else if (h.age < 28)
        l.beardStyle = shave < 0.45 ? 0 : 1;
    else if (h.age < 40)
        l.beardStyle = shave < 0.15 ? 1 : shave < 0.55 ? 2 : 3;
    else
        l.beardStyle = shave < 0.1 ? 2 : shave < 0.45 ? 3 : 4;
    // The moduli here must match the style numbers that Headgear tests for.
    l.capStyle = static_cast<int>(n.Next() % 3);
    l.helmStyle = static_cast<int>(n.Next() % 4);
    l.eyeOpen = 0.75 + n.Unit() * 0.6;
    l.offset = (n.Unit() - 0.5) * 6;
    // A second change to the width, up to 1.25 either way. It has its own place in the stream, so
    // folding it into the first width draw would shift the features drawn in between.
    l.faceW += (n.Unit() - 0.5) * 2.5;
    const Rgb skins[] = {Hex(0xE8C4A0), Hex(0xDDB58E), Hex(0xD2A57C), Hex(0xE6BE94), Hex(0xC99C72)};
    // The modulus is the number of colours in the table, here and in the picks below. A colour
    // added to a table is not used until its modulus grows too, and that reshuffles the colours
    // men already have.
    l.skin = skins[n.Next() % 5];
    if (l.bent == Bent::Martial) l.skin = Shade(l.skin, 0.94);
    const Rgb robes[] = {pal::kIndigo,  Hex(0x35533F), Hex(0x6B3A2A), Hex(0x5A4A6A),
                         Hex(0x2F3A46), Hex(0x7A5A2E), Hex(0x3E2E24), Hex(0x4E6A72)};
    l.robe = robes[n.Next() % 8];
    const Rgb trims[] = {pal::kParchmentLight, pal::kGoldLight, Hex(0xC8A0A0), Hex(0xB8C8B0)};
    l.trim = trims[n.Next() % 4];
    const Rgb plumes[] = {pal::kVermilion, Hex(0x2C3E66), Hex(0x3F6B46), Hex(0x1E1A16), Hex(0xD8BC7A)};
    l.plume = plumes[n.Next() % 5];
    l.metal = n.Unit() < 0.5 ? Hex(0x5E605C) : Hex(0x9C7E48);
    return l;
}

// Grey starts after 42 and reaches its full share at 72, scaled by a personal factor of 0.75 to 1.
// At 57 the age part is 15 / 30 = 0.5, so the mix is between 0.375 and 0.5. The noise is built
// afresh from the seed on each call, so brows, temples and topknot come out the same colour.
Rgb HairColour(int age, uint32_t seed) {
    const double grey = std::clamp((age - 42) / 30.0, 0.0, 1.0) * (0.75 + 0.25 * art::Noise(seed).Unit());
    return Mix(Hex(0x1E1A16), Hex(0xD8D4CC), grey);
}

void Background(cairo_t* cr, const Look& l) {
    // The ruler is tested first, so his golden ground wins over the tone for his bent.
    const Rgb tone = l.ruler                     ? Hex(0xE6D29C)
                     : l.bent == Bent::Martial   ? Hex(0xDCC7A4)
                     : l.bent == Bent::Scholarly ? Hex(0xD3D2BA)
                                                 : Hex(0xDCD0B4);
    Parchment(cr, 0, 0, kHeadCell, kHeadCell, l.seed, tone, 0.8);
    Glow(cr, 60, 52, 56, pal::kParchmentLight, 0.55);
    // A faint brush range behind, different for each man.
    LandscapeStyle ls;
    // The style's defaults describe a far larger area, so both sides are set to the cell. The
    // shares below then mean a range starting about 66 pixels down, with ridges of about 24,
    // behind the head and shoulders.
    ls.w = kHeadCell;
    ls.h = kHeadCell;
    ls.layers = 1;
    ls.horizon = 0.55;
    ls.rise = 0.2;
    ls.farColour = Shade(tone, 0.82);
    ls.nearColour = Shade(tone, 0.82);
    ls.alpha = 0.5;
    ls.seed = l.seed;
    Landscape(cr, ls);
}

void Body(cairo_t* cr, const Look& l) {
    const double cx = 60;
    // The lowest points, at y 122, land near 134 after Portrait's scaling. The bottom edge of the
    // bust therefore falls outside the cell and is clipped away instead of showing as an outline.
    std::vector<Vec2> shoulders = {{4, 122}, {8, 104}, {22, 94},   {44, 88},  {cx, 90},
                                   {76, 88}, {98, 94}, {112, 104}, {116, 122}};
    // A balanced man wears armour when his seed is odd. Headgear repeats this test, and the two
    // must change together or a robe could end up under a helmet.
    if (l.bent == Bent::Martial || (l.bent == Bent::Balanced && (l.seed & 1))) {
        // Lamellar armour with shoulder guards.
        Shape(cr, shoulders, l.metal, 1.0, 1.4, 1.0, 3);
        cairo_save(cr);
        // The rows of scales below run across the whole cell, so they are clipped to the shoulder
        // outline. The matching restore lifts the clip before the shoulder guards, which reach
        // beyond it, are drawn.
        PathPoly(cr, Smooth(shoulders, 3, true), true);
        cairo_clip(cr);
        SetRgb(cr, pal::kInk, 0.45);
        cairo_set_line_width(cr, 0.8);
        for (double y = 96; y < 124; y += 5) {
            // Alternate rows start half a scale further right. At y 96, 96 / 5 is 19, odd, so the
            // row starts at 3; at y 101 it is 20, even, so it starts at 0.
            for (double x = ((static_cast<int>(y) / 5) % 2) * 3; x < 120; x += 6) {
                // With y pointing down, an arc from 0 to pi is the lower half of the circle, which
                // makes the hanging edge of a scale. Each is stroked at once, as cairo would
                // otherwise join it to the next arc with a line.
                cairo_arc(cr, x, y, 3, 0, kPi);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
        for (int side : {-1, 1}) {
            Shape(cr,
                  {{cx + side * 30, 90},
                   {cx + side * 50, 94},
                   {cx + side * 58, 110},
                   {cx + side * 44, 116},
                   {cx + side * 30, 104}},
                  Shade(l.metal, 1.15), 1.0, 1.2, 1.0, 3);
        }
        // Collar guard in cloth.
        Shape(cr, {{44, 86}, {76, 86}, {72, 98}, {48, 98}}, l.robe, 1.0, 1.1, 1.0, 2);
        cairo_arc(cr, cx, 108, 6.5, 0, 2 * kPi);
        SetRgb(cr, Hex(0xD8C48A));
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    } else {
        // A robe with a crossed collar, right over left.
        Shape(cr, shoulders, l.robe, 1.0, 1.4, 1.0, 3);
        // The second band is painted over this one where they cross, so swapping the two calls
        // would turn the collar the other way. Zero taper keeps the bands at full width to their
        // ends.
        Brush(cr, {{40, 89}, {54, 104}, {66, 122}}, 6, 7, l.trim, 1.0, 0.0, 0);
        Brush(cr, {{80, 89}, {68, 100}, {58, 110}}, 6, 6, l.trim, 1.0, 0.0, 0);
        Brush(cr, {{36, 100}, {34, 122}}, 1, 1.4, pal::kInk, 0.4, 0.1, 0);
        Brush(cr, {{86, 100}, {88, 122}}, 1, 1.4, pal::kInk, 0.4, 0.1, 0);
    }
    // Neck.
    Shape(cr, {{52, 72}, {68, 72}, {68, 90}, {60, 94}, {52, 90}}, Shade(l.skin, 0.88), 1.0, 1.0, 0.8, 1);
}

// Draws the hair as an arched band: up the outside from temple to temple, then back along an inner
// edge below the crown, which leaves the brow bare. Headgear calls it after the face is done and
// before the cap that sits on it; top is the y of the crown of the head.
void Hair(cairo_t* cr, const Look& l, double top) {
    const Rgb hair = HairColour(l.age, l.seed);
    // Hair drawn back into a topknot, seen above the brow and at the temples.
    Shape(cr,
          {{60 - l.faceW - 1, 54},
           {60 - l.faceW + 1, top + 8},
           {60, top - 2},
           {60 + l.faceW - 1, top + 8},
           {60 + l.faceW + 1, 54},
           {60 + l.faceW - 3, 44},
           {60, top + 9},
           {60 - l.faceW + 3, 44}},
          hair, 1.0, 1.0, 0.9, 3);
}

void Face(cairo_t* cr, const Look& l) {
    // The head's centre is fixed at (60, 54). Hair, Beard and Headgear carry the same numbers of
    // their own, so moving the face here alone would leave them behind.
    const double cx = 60, cy = 54, fw = l.faceW, fh = l.faceH;
    // Ears.
    for (int side : {-1, 1}) {
        // A unit circle is stretched into an oval ear. The scale is undone before stroking,
        // because a scaled pen would draw an uneven outline; the path itself survives the restore.
        cairo_save(cr);
        cairo_translate(cr, cx + side * (fw + 0.5), cy + 3);
        cairo_scale(cr, 3.2, 6.0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetRgb(cr, Shade(l.skin, 0.92));
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk, 0.85);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Painted over the ears, so only their outer parts show. The jaw factor runs from 0.68 to 0.98
    // of the half width, or 0.76 to 1.06 for the martial, whose jaw can thus be slightly wider
    // than the cheeks at 1.02.
    Shape(cr,
          {{cx, cy - fh},
           {cx + fw * 0.8, cy - fh * 0.8},
           {cx + fw, cy - fh * 0.25},
           {cx + fw * 1.02, cy + 3},
           {cx + fw * l.jaw, cy + fh * 0.6},
           {cx + fw * 0.35, cy + fh * 0.95},
           {cx, cy + fh},
           {cx - fw * 0.35, cy + fh * 0.95},
           {cx - fw * l.jaw, cy + fh * 0.6},
           {cx - fw * 1.02, cy + 3},
           {cx - fw, cy - fh * 0.25},
           {cx - fw * 0.8, cy - fh * 0.8}},
          l.skin, 1.0, 1.3, 0.95, 4);
    // Cheek shading.
    for (int side : {-1, 1}) Glow(cr, cx + side * fw * 0.62, cy + 8, 6, Hex(0xC0705A), 0.18);

    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Rgb hair = HairColour(l.age, l.seed);
    // Brows: thick and tilted for the martial, fine for the scholarly.
    const double browW = l.bent == Bent::Martial ? 2.6 : l.bent == Bent::Scholarly ? 1.5 : 2.0;
    for (int side : {-1, 1}) {
        const double bx = cx + side * l.eyeGap;
        // Runs from the inner end to the outer one, with side mirroring the pair. A tilt of 1.8
        // puts the inner end at y 50.08 and the outer at 46.2, a frown; a tilt of -0.4 gives 48.76
        // and 48.4, almost level. Ink is mixed into the hair colour so that the brows of an old
        // man stay readable.
        Brush(cr, {{bx - side * 4.5, cy - 5 + l.browTilt * 0.6}, {bx, cy - 6.5}, {bx + side * 5, cy - 6 - l.browTilt}},
              browW, browW * 1.3, Mix(hair, pal::kInk, 0.4), 1.0, 0.3, 0);
    }
    // Eyes.
    SetRgb(cr, pal::kInk);
    cairo_set_line_width(cr, 1.2);
    for (int side : {-1, 1}) {
        const double ex = cx + side * l.eyeGap;
        cairo_move_to(cr, ex - 3.6, cy - 0.5);
        // The upper lid; a larger eyeOpen lifts its control points and opens the eye. The side
        // term raises the outer corner 0.4 above the inner one on both eyes, since the curve is
        // drawn left to right on each.
        cairo_curve_to(cr, ex - 1.5, cy - 2.6 * l.eyeOpen, ex + 1.5, cy - 2.6 * l.eyeOpen, ex + 3.6,
                       cy - 0.5 - side * 0.4);
        cairo_stroke(cr);
        cairo_move_to(cr, ex - 3.0, cy + 0.2);
        cairo_curve_to(cr, ex - 1, cy + 1.1, ex + 1, cy + 1.1, ex + 3.0, cy + 0.2);
        SetRgb(cr, pal::kInk, 0.5);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        // Back to full ink and the thicker pen, for the pupil and also for the upper lid of the
        // second eye, which relies on the settings made before the loop.
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_arc(cr, ex, cy - 0.6, 1.25, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Nose.
    cairo_move_to(cr, cx - 1, cy + 1);
    cairo_curve_to(cr, cx - 1.5, cy + l.noseLen * 0.5, cx - 3.5, cy + l.noseLen * 0.8, cx - 2.8, cy + l.noseLen);
    cairo_curve_to(cr, cx - 1, cy + l.noseLen + 1.4, cx + 1, cy + l.noseLen + 1.4, cx + 2.8, cy + l.noseLen);
    SetRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Mouth.
    const double my = cy + l.noseLen + 6;
    cairo_move_to(cr, cx - l.mouthW, my);
    cairo_curve_to(cr, cx - 2, my + (l.bent == Bent::Martial ? 0.2 : 1.0), cx + 2,
                   my + (l.bent == Bent::Martial ? 0.2 : 1.0), cx + l.mouthW, my);
    SetRgb(cr, Hex(0x7A3A30));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Lines of age.
    if (l.age >= 42) {
        // The lines darken with the years: opacity 0.2 at 42, 0.35 at 51, and the ceiling of 0.55
        // from 63 on.
        SetRgb(cr, pal::kInk, std::min(0.55, 0.2 + (l.age - 42) / 60.0));
        cairo_set_line_width(cr, 0.7);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * 4, cy + l.noseLen - 1);
            cairo_curve_to(cr, cx + side * 7, cy + l.noseLen + 2, cx + side * 8, my, cx + side * (l.mouthW + 2),
                           my + 2);
            cairo_stroke(cr);
            const double ex = cx + side * l.eyeGap;
            cairo_move_to(cr, ex - 2.5, cy + 3);
            cairo_curve_to(cr, ex - 1, cy + 4, ex + 1, cy + 4, ex + 2.5, cy + 3);
            cairo_stroke(cr);
        }
        // Two creases across the forehead from 55. A helmet, drawn later, covers them.
        if (l.age >= 55) {
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, cx - 7, cy - 11 - k * 3);
                cairo_curve_to(cr, cx - 3, cy - 12 - k * 3, cx + 3, cy - 12 - k * 3, cx + 7, cy - 11 - k * 3);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
}

// Draws over the finished face, growing with the style: the moustache belongs to each style from 1
// up, and 2 and above add hair on the chin.
void Beard(cairo_t* cr, const Look& l) {
    if (l.beardStyle == 0) return;
    // The shifted seed gives the beard its own degree of grey, so it can differ a little from the
    // hair.
    const Rgb hair = HairColour(l.age, l.seed + 1);
    const double cx = 60, cy = 54;
    // Must stay the same formula as the mouth height in Face, or the moustache would drift off the
    // lip. A nose length of 10 gives 70.
    const double my = cy + l.noseLen + 6;
    // Moustache.
    for (int side : {-1, 1}) {
        Brush(cr,
              {{cx + side * 1.5, my - 3.2}, {cx + side * (l.mouthW + 1), my - 2}, {cx + side * (l.mouthW + 4), my + 3}},
              2.4, 1.2, hair, 1.0, 0.2, 0);
    }
    if (l.beardStyle == 2) {
        Shape(cr,
              {{cx - 3.5, my + 4},
               {cx + 3.5, my + 4},
               {cx + 2.5, cy + l.faceH + 8},
               {cx, cy + l.faceH + 12},
               {cx - 2.5, cy + l.faceH + 8}},
              hair, 1.0, 0, 1.0, 3);
    } else if (l.beardStyle >= 3) {
        // The growth below the chin: 26 to 39 for a long beard, 8 to 13 for a full one, fixed by
        // the seed. The longest reach past the bottom of the cell once scaled and are cut off
        // there.
        const double len = l.beardStyle == 4 ? 26 + (l.seed % 14) : 8 + (l.seed % 6);
        Shape(cr,
              {{cx - l.faceW * l.jaw, cy + 6},
               {cx - l.mouthW - 2, my + 2},
               {cx, my + 4},
               {cx + l.mouthW + 2, my + 2},
               {cx + l.faceW * l.jaw, cy + 6},
               {cx + l.faceW * 0.6, cy + l.faceH + len * 0.4},
               {cx + 4, cy + l.faceH + len},
               {cx, cy + l.faceH + len + 3},
               {cx - 4, cy + l.faceH + len},
               {cx - l.faceW * 0.6, cy + l.faceH + len * 0.4}},
              hair, 1.0, 0.8, 0.6, 3);
        // Strands.
        SetRgb(cr, Shade(hair, hair.r > 0.5 ? 0.8 : 1.6), 0.5);
        cairo_set_line_width(cr, 0.6);
        // Five strands that draw together towards the tip, 3 apart at the top and 2 at the foot.
        // They stop at 0.85 of the length so as to stay within the beard.
        for (int k = -2; k <= 2; ++k) {
            cairo_move_to(cr, cx + k * 3, my + 6);
            cairo_line_to(cr, cx + k * 2, cy + l.faceH + len * 0.85);
        }
        cairo_stroke(cr);
    }
}

// Picks one headdress by the first case that fits: crown for a ruler, topknot for some free men,
// military wear, then cloth or court cap. Each case returns when done. It has to come after Face
// and Beard, because brims, cheek guards and hair lie over them.
void Headgear(cairo_t* cr, const Look& l) {
    const double cx = 60, top = 54 - l.faceH;
    if (l.ruler) {
        // A crown cap: black gauze, a gold band, a raised front plate and a jewel.
        Hair(cr, l, top);
        Shape(cr, {{cx - 13, top + 4}, {cx - 12, top - 12}, {cx + 12, top - 12}, {cx + 13, top + 4}}, Hex(0x1E1A18),
              1.0, 1.0, 1.0, 1);
        Shape(cr, {{cx - 11, top - 10}, {cx - 6, top - 26}, {cx + 8, top - 28}, {cx + 11, top - 10}}, Hex(0x2A2420),
              1.0, 1.0, 1.0, 2);
        cairo_rectangle(cr, cx - 14, top - 2, 28, 5);
        SetRgb(cr, pal::kGold);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // Hairpin through the crown.
        Brush(cr, {{cx - 24, top - 8}, {cx, top - 10}, {cx + 24, top - 12}}, 2.2, 2.2, pal::kGoldLight, 1.0, 0.05, 0);
        cairo_arc(cr, cx, top - 17, 3.4, 0, 2 * kPi);
        SetRgb(cr, (l.seed & 2) ? pal::kVermilion : pal::kJade);
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_stroke(cr);
        return;
    }
    // The same rule as in Body. A ruler has already left with his crown, whatever he wears below
    // it.
    const bool martial = l.bent == Bent::Martial || (l.bent == Bent::Balanced && (l.seed & 1));
    if (l.free && l.capStyle == 0) {
        // A plain topknot tied with cloth.
        Hair(cr, l, top);
        cairo_arc(cr, cx, top - 6, 7, 0, 2 * kPi);
        SetRgb(cr, HairColour(l.age, l.seed));
        cairo_fill(cr);
        Shape(cr, {{cx - 8, top - 4}, {cx + 8, top - 4}, {cx + 7, top + 1}, {cx - 7, top + 1}}, l.robe, 1.0, 0.8, 1.0,
              1);
        return;
    }
    if (martial) {
        // Under 35 only, so the same man may change his headband for a cap or a helmet in a later
        // period.
        if (l.capStyle == 2 && l.age < 35) {
            // A headband over loose hair.
            Hair(cr, l, top);
            cairo_arc(cr, cx, top - 5, 6, 0, 2 * kPi);
            SetRgb(cr, HairColour(l.age, l.seed));
            cairo_fill(cr);
            Brush(cr, {{cx - l.faceW - 2, top + 10}, {cx, top + 6}, {cx + l.faceW + 2, top + 10}}, 5, 5, l.plume, 1.0,
                  0.0, 0);
            Brush(cr, {{cx + l.faceW, top + 10}, {cx + l.faceW + 10, top + 18}, {cx + l.faceW + 14, top + 30}}, 3, 1.5,
                  l.plume, 1.0, 0.1, 0);
            return;
        }
        if (l.helmStyle == 3) {
            // A soft military cap tied at the back.
            Hair(cr, l, top);
            Shape(cr,
                  {{cx - l.faceW - 2, top + 10},
                   {cx - l.faceW, top - 6},
                   {cx, top - 14},
                   {cx + l.faceW, top - 6},
                   {cx + l.faceW + 2, top + 10},
                   {cx, top + 6}},
                  Mix(l.robe, pal::kInk, 0.4), 1.0, 1.1, 1.0, 3);
            Brush(cr, {{cx - l.faceW - 2, top + 8}, {cx, top + 4}, {cx + l.faceW + 2, top + 8}}, 3.5, 3.5, l.plume, 1.0,
                  0.0, 0);
            return;
        }
        // Helmet with brim, cheek guards and a tassel.
        const double hw = l.faceW + 3.5;
        // Drawn before the shell so that it hides the roots of the wings.
        if (l.helmStyle == 1) {
            // Wings at the sides of the helmet.
            for (int side : {-1, 1}) {
                Shape(cr,
                      {{cx + side * (hw - 2), top + 4},
                       {cx + side * (hw + 12), top - 10},
                       {cx + side * (hw + 16), top - 22},
                       {cx + side * (hw + 6), top - 14},
                       {cx + side * (hw - 4), top - 4}},
                      Shade(l.metal, 1.2), 1.0, 1.0, 1.0, 3);
            }
        }
        // The shell covers the crown and the temples, which is why this case, unlike the others,
        // does not draw any hair first.
        Shape(cr,
              {{cx - hw, top + 16},
               {cx - hw, top + 2},
               {cx - hw * 0.6, top - 10},
               {cx, top - 14},
               {cx + hw * 0.6, top - 10},
               {cx + hw, top + 2},
               {cx + hw, top + 16}},
              l.metal, 1.0, 1.3, 1.0, 3);
        for (int side : {-1, 1}) {
            Shape(cr,
                  {{cx + side * hw, top + 12},
                   {cx + side * (hw + 2), top + 34},
                   {cx + side * (hw - 5), top + 38},
                   {cx + side * (hw - 6), top + 14}},
                  Shade(l.metal, 0.85), 1.0, 1.0, 1.0, 2);
        }
        // The brim goes on after the cheek guards and covers their upper ends, which start between
        // 12 and 14 below the crown, inside the brim's span of 10 to 15.
        cairo_rectangle(cr, cx - hw - 1, top + 10, 2 * hw + 2, 5);
        SetRgb(cr, Shade(l.metal, 1.25));
        cairo_fill_preserve(cr);
        SetRgb(cr, pal::kInk);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        // Ridge lines.
        SetRgb(cr, pal::kInk, 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, cx, top - 13);
        cairo_line_to(cr, cx, top + 10);
        cairo_stroke(cr);
        // Leaves before the spike and tassel, which only styles 0 and 1 carry.
        if (l.helmStyle == 2) {
            // A round helmet with a neck curtain and no tassel.
            for (int side : {-1, 1})
                Shape(cr,
                      {{cx + side * (hw - 1), top + 14},
                       {cx + side * (hw + 4), top + 40},
                       {cx + side * (hw - 2), top + 44}},
                      l.robe, 1.0, 0.9, 1.0, 2);
            cairo_arc(cr, cx, top - 13, 3.5, 0, 2 * kPi);
            SetRgb(cr, Shade(l.metal, 1.3));
            cairo_fill_preserve(cr);
            SetRgb(cr, pal::kInk);
            cairo_stroke(cr);
            return;
        }
        // Spike and tassel.
        cairo_move_to(cr, cx - 2, top - 13);
        cairo_line_to(cr, cx, top - 24);
        cairo_line_to(cr, cx + 2, top - 13);
        cairo_close_path(cr);
        SetRgb(cr, pal::kInk);
        cairo_fill(cr);
        Shape(cr, {{cx - 1, top - 20}, {cx + 6, top - 22}, {cx + 16, top - 14}, {cx + 12, top - 8}, {cx + 3, top - 14}},
              l.plume, 1.0, 0.8, 0.8, 3);
        return;
    }
    // Reached by the men who are neither rulers nor dressed as soldiers. Cap style 1 takes the
    // cloth; 0 and 2 share the court cap, though a free man with 0 already has his topknot.
    Hair(cr, l, top);
    if (l.capStyle == 1) {
        // A scholar's head cloth with long tails.
        Shape(cr,
              {{cx - l.faceW - 1, top + 8},
               {cx - l.faceW + 2, top - 6},
               {cx, top - 12},
               {cx + l.faceW - 2, top - 6},
               {cx + l.faceW + 1, top + 8},
               {cx, top + 4}},
              Hex(0x2C3440), 1.0, 1.0, 1.0, 3);
        Brush(cr, {{cx + l.faceW - 2, top}, {cx + l.faceW + 8, top + 10}, {cx + l.faceW + 12, top + 26}}, 3.5, 2,
              Hex(0x2C3440), 1.0, 0.1, 0);
        return;
    }
    // A court cap: a black band and a slanting ridge plate.
    Shape(cr, {{cx - 12, top + 6}, {cx - 12, top - 4}, {cx + 12, top - 4}, {cx + 12, top + 6}}, Hex(0x1E1A18), 1.0, 1.0,
          1.0, 1);
    Shape(cr, {{cx - 10, top - 3}, {cx - 14, top - 20}, {cx - 4, top - 22}, {cx + 11, top - 4}}, Hex(0x2E2824), 1.0,
          1.0, 1.0, 1);
    Brush(cr, {{cx - 18, top}, {cx + 18, top - 2}}, 1.6, 1.6, Hex(0x6A5A3A), 1.0, 0.05, 0);
}

// Fills a slot that holds no hero. The paper is seeded by the negative id as it stands, so empty
// slots with the same id look alike.
void EmptyCell(cairo_t* cr, int id) {
    Parchment(cr, 0, 0, kHeadCell, kHeadCell, Hash(static_cast<uint32_t>(id), 99), Hex(0xD9CDB0), 0.8);
    Cloud(cr, 42, 62, 36, pal::kInkSoft, 0.25);
}

// Paints one cell from back to front, with the cell's corner as the origin. The ground and the
// frame stay outside the save and restore, so the shift and scale touch only the figure.
void Portrait(cairo_t* cr, const Hero& h, const std::string& name) {
    if (h.id < 0) {
        EmptyCell(cr, h.id);
        return;
    }
    const Look l = LookOf(h, name);
    Background(cr, l);
    cairo_save(cr);
    // Read together, the three steps enlarge the figure by 1.14 about (60, 62) and set that point
    // at (60 + offset, 66). A drawn point (60, 90) lands at y 66 + 28 * 1.14 = 97.92. The offset
    // moves a man up to 3 pixels sideways so that the heads do not line up stiffly.
    cairo_translate(cr, 60 + l.offset, 66);
    cairo_scale(cr, 1.14, 1.14);
    cairo_translate(cr, -60, -62);
    // The order matters: the face covers the top of the neck, the beard falls over the collar, and
    // the headgear overlaps the face.
    Body(cr, l);
    Face(cr, l);
    Beard(cr, l);
    Headgear(cr, l);
    cairo_restore(cr);
    // Frame: gold for a ruler.
    cairo_rectangle(cr, 0.5, 0.5, kHeadCell - 1, kHeadCell - 1);
    SetRgb(cr, pal::kInk, 0.85);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (l.ruler) {
        // Inset by 3 with a pen of 2, the gold covers pixels 2 to 4 and leaves a gap inside the
        // ink line, which takes the outermost pixel.
        cairo_rectangle(cr, 3, 3, kHeadCell - 6, kHeadCell - 6);
        SetRgb(cr, pal::kGold);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
}

void Sheet(cairo_t* cr, const Period& period) {
    for (int i = 0; i < kHeroSlots; ++i) {
        cairo_save(cr);
        // Slots fill row by row. With ten columns of 120, slot 23 is column 3 of row 2, at (360,
        // 240).
        cairo_translate(cr, (i % kHeadColumns) * kHeadCell, (i / kHeadColumns) * kHeadCell);
        cairo_rectangle(cr, 0, 0, kHeadCell, kHeadCell);
        // Shoulders, long beards and helmet wings can reach past the cell, and without the clip
        // they would spill into the neighbours.
        cairo_clip(cr);
        Hero h = period.heroes[i];
        // Works on a copy and makes the id equal to the slot, which is what seeds a nameless hero.
        // A negative id is kept, since Portrait takes it as the mark of an empty slot.
        if (h.id >= 0) h.id = i;
        Portrait(cr, h, period.names[i]);
        cairo_restore(cr);
    }
}

}  // namespace

// Queues one job per period; nothing is painted until a job runs. The job holds copies of rel and
// p because the loop's own variables are gone by then, and rel points to a string literal that
// lasts as long as the program. The twin argument is ignored, so the drawing is the same for
// either twin.
void AddPortraitPictures(std::vector<PictureJob>& jobs) {
    for (int p = 0; p < kPeriods; ++p) {
        const char* rel = kSheets[p];
        jobs.push_back({rel, {rel}, {HeroFile(p), HeroNameFile(p)}, [rel, p](const DrawContext& ctx) {
                            return art::WriteTwins(ctx.resDir, rel, kHeadColumns * kHeadCell, kSheetRows * kHeadCell,
                                                   [&](cairo_t* cr, art::Twin) { Sheet(cr, ctx.world->periods[p]); });
                        }});
    }
}

}  // namespace camp
