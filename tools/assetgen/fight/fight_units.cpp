// Unit sprites on the map (Fight/fight_bing) and the figures of the attack
// scene (Fight/fight_left, Fight/fight_right).
#include <cmath>

#include "fight_art.h"
#include "fight_figures.h"
#include "fight_paint.h"

namespace fightart {

namespace {

constexpr double T = kTileSize;

// The ground of the attack scene's figures; SpeBack keeps the same colour
// over the whole stage, so a cell copied anywhere on it shows no edge.
constexpr Rgb kStage = pal::kParchment;

void StageGround(cairo_t* cr, double w, double h, uint32_t seed) {
    art::Noise n(seed);
    PaperGrain(cr, 0, 0, w, h, kStage, n, 0.6, 0.05);
}

void GroundShadow(cairo_t* cr, double x, double y, double rx) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.22);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, pal::kInkSoft, 0.22);
    cairo_fill(cr);
}

// One map sprite: the banner of the troop behind its soldier.
void Sprite(cairo_t* cr, int pair, int phase, int facing, art::Twin twin) {
    const double cx = T / 2;
    const double wave = phase ? 1.0 : 0.0;
    // the banner stands behind, on the side the unit comes from
    const double bannerX = cx - facing * 13;
    if (pair == 6) {
        Banner(cr, bannerX, 62, 58, facing, TroopSign(6), wave, twin);
        Boat(cr, cx + facing * 4, 70, 0.95, facing, phase ? 1.0 : -1.0, twin);
        return;
    }
    Banner(cr, bannerX, 76, 70, facing, TroopSign(pair), wave, twin);
    const auto troop = static_cast<Troop>(pair);
    Pose pose;
    pose.stride = phase ? 0.5 : -0.2;
    pose.lift = phase ? 0.35 : 0.0;
    pose.draw = phase ? 0.8 : 0.3;
    GroundShadow(cr, cx + facing * 6, 76, troop == Troop::Cavalry ? 26 : 15);
    if (troop == Troop::Cavalry)
        Soldier(cr, troop, cx + facing * 4, 78, 0.95, facing, pose, twin);
    else
        Soldier(cr, troop, cx + facing * 7, 78, 1.14, facing, pose, twin);
}

// The attacker's squad in frame `frame` of its troop's run.
void AttackerCell(cairo_t* cr, int row, int frame, art::Twin twin) {
    StageGround(cr, kLeftCellW, kLeftCellH, 3000 + row * 10 + frame);
    const double feet = kLeftCellH - 14;
    if (row == 6) {
        // the naval scene: a fighting boat closing in, archers aboard
        const double rock = std::sin(frame * 1.6);
        cairo_save(cr);
        cairo_rectangle(cr, 0, feet - 18, kLeftCellW, 40);
        SetRgb(cr, twin == art::Twin::Plain ? Shade(pal::kWater, 0.8) : pal::kWater, 0.8);
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            const double x = 10 + i * 36 + frame * 6;
            InkLine(cr, {{x, feet - 6}, {x + 8, feet - 10}, {x + 16, feet - 6}}, 1.6, pal::kParchmentPale, 0.8);
        }
        cairo_restore(cr);
        Banner(cr, 70, feet - 30, 120, 1, TroopSign(6), frame % 2, twin);
        Boat(cr, 112, feet - 16, 2.4, 1, rock, twin);
        return;
    }
    const auto troop = static_cast<Troop>(row);
    const int frames = row == 1 || row == 2 ? 4 : row == 3 || row == 5 ? 6 : 7;
    const int f = frame % frames;
    const double t = static_cast<double>(f) / (frames - 1);
    Pose pose;
    pose.stride = std::sin(f * 1.7);
    pose.lift = t > 0.6 ? (t - 0.6) / 0.4 : 0.0;
    pose.lean = -0.08 - 0.12 * pose.lift;  // leaning into the charge
    if (troop == Troop::Archers) {
        pose.stride = 0.15;
        pose.lean = 0;
        pose.draw = f == 0 ? 0.2 : f == 1 ? 0.7 : f == 2 ? 1.0 : 0.0;  // nock, draw, full, loosed
    }
    if (troop == Troop::Strategist) {
        pose.stride *= 0.5;
        pose.lean = 0;
        pose.lift = std::fabs(std::sin(f * 0.9));
    }
    const bool horse = troop == Troop::Cavalry;
    const double main = horse ? 1.95 : 2.3;
    // a comrade behind and a little higher, half in the distance
    cairo_push_group(cr);
    GroundShadow(cr, 56, feet - 16, horse ? 44 : 24);
    Soldier(cr, troop, 56, feet - 16, main * 0.72, 1, Pose{-pose.stride, pose.lift, pose.lean, pose.draw}, twin);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.7);
    GroundShadow(cr, horse ? 118 : 122, feet, horse ? 60 : 34);
    Soldier(cr, troop, horse ? 118 : 122, feet, main, 1, pose, twin);
    if (troop == Troop::Strategist && f % 2 == 1) {
        // the stratagem being cast: ink swirls from the fan
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, 175, 70 + k * 10, 8 + k * 6, -1.2 + k * 0.4, 0.9 + k * 0.4);
            SetRgb(cr, pal::kVermilion, 0.6 - k * 0.15);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    }
}

// The defender's squad: standing, struck, reeling.
void DefenderCell(cairo_t* cr, int row, int column, art::Twin twin) {
    StageGround(cr, kRightCellW, kRightCellH, 4000 + row * 10 + column);
    const double feet = kRightCellH - 14;
    const auto troop = static_cast<Troop>(row);
    const bool horse = troop == Troop::Cavalry;
    const double main = horse ? 1.95 : 2.3;
    Pose pose;
    pose.draw = 0.3;
    pose.lean = column == 0 ? 0.0 : column == 1 ? 0.16 : 0.32;
    pose.stride = column == 2 ? 0.6 : 0.2;
    pose.lift = column == 0 ? 0.2 : 0.0;
    cairo_push_group(cr);
    GroundShadow(cr, 146, feet - 16, horse ? 44 : 24);
    Soldier(cr, troop, 146, feet - 16, main * 0.72, -1, pose, twin);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.7);
    GroundShadow(cr, 86, feet, horse ? 60 : 34);
    Soldier(cr, troop, horse ? 90 : 86, feet, main, -1, pose, twin);
    if (column > 0) {
        // the blow: vermilion slashes and flying dust
        art::Noise n(4100 + row * 7 + column);
        for (int k = 0; k < 2 + column; ++k) {
            const double y = 60 + k * 22 + n.Range(-4, 4);
            InkLine(cr, {{28, y}, {52, y + 10}, {76, y + 24}}, 5.0, pal::kVermilion, 0.85);
        }
        for (int k = 0; k < 10 * column; ++k) {
            cairo_arc(cr, n.Range(60, 150), feet - n.Range(0, 18), n.Range(1.5, 4), 0, 2 * M_PI);
            SetRgb(cr, pal::kInkSoft, 0.35);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void DrawUnitSheet(cairo_t* cr, art::Twin twin) {
    for (int row = 0; row < kSpriteRows; ++row)
        for (int col = 0; col < kSpriteColumns; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * T, row * T);
            cairo_rectangle(cr, 0, 0, T, T);
            cairo_clip(cr);
            // row 0 faces right (the player's side), row 1 left
            Sprite(cr, col / 2, col % 2, row == 0 ? 1 : -1, twin);
            cairo_restore(cr);
        }
}

void DrawLeftFigures(cairo_t* cr, art::Twin twin) {
    for (int row = 0; row < kLeftRows; ++row)
        for (int col = 0; col < kLeftColumns; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * kLeftCellW, row * kLeftCellH);
            cairo_rectangle(cr, 0, 0, kLeftCellW, kLeftCellH);
            cairo_clip(cr);
            AttackerCell(cr, row, col, twin);
            cairo_restore(cr);
        }
}

void DrawRightFigures(cairo_t* cr, art::Twin twin) {
    for (int row = 0; row < kRightRows; ++row)
        for (int col = 0; col < kRightColumns; ++col) {
            cairo_save(cr);
            cairo_translate(cr, col * kRightCellW, row * kRightCellH);
            cairo_rectangle(cr, 0, 0, kRightCellW, kRightCellH);
            cairo_clip(cr);
            DefenderCell(cr, row, col, twin);
            cairo_restore(cr);
        }
}

}  // namespace fightart
