// Pieces of the scene pictures: skies, buildings, banners, ships, armies, the
// two title figures and the title landscape, shared by the screens.
#pragma once

#include "art_canvas.h"
#include "paint.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace camp {

// A smoothed closed shape, filled and outlined in ink (line 0 for none).
void Shape(cairo_t* cr, const std::vector<Vec2>& pts, Rgb fill, double fillAlpha, double line, double inkAlpha = 1.0,
           int smooth = 4);
void SkyGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha);
// A palace hall with two tiers of upturned roofs, base centred at (x, y).
void Palace(cairo_t* cr, double x, double y, double s, Rgb ink, double alpha);
// A banner on a pole whose foot is at (x, y), cloth to the right (or left if flip).
void Banner(cairo_t* cr, double x, double y, double poleH, double clothW, double clothH, Rgb cloth, const char* mark,
            bool flip = false, uint32_t seed = 1);
// Marching soldiers with spears along a line from (x0, y0) to (x1, y1).
void Column(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double s, Rgb ink, uint32_t seed);
void Rider(cairo_t* cr, double x, double y, double s, Rgb ink);
// A war junk, keel centred at (x, y); burning ones carry flames.
void Junk(cairo_t* cr, double x, double y, double s, bool burning, uint32_t seed);
void Flames(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
void Smoke(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, Rgb c, double alpha);
// A bronze tripod cauldron, base centred at (x, y).
void Tripod(cairo_t* cr, double x, double y, double s);

// The title landscape behind the intro and the title picture; stage 0 is
// near darkness, stage 4 the full scene.
void TitleLandscape(cairo_t* cr, int stage);

// The title figures, on a transparent canvas of the figure size.
void WarriorFigure(cairo_t* cr, art::Twin twin);
void StrategistFigure(cairo_t* cr, art::Twin twin);

// The four period scenes (390 x 165) and their captions.
void PeriodScene(cairo_t* cr, int period, art::Twin twin);
const char* PeriodCaption(int period);
const char* PeriodYear(int period);

}  // namespace camp
