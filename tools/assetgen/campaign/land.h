// Draws the land of the Han onto a picture through a warp: sea and coast,
// regions, rivers, lakes, mountains, the frontier wall and the area names.
#pragma once

#include "art_canvas.h"
#include "paint.h"
#include "warp.h"

#include <cairo.h>

#include <functional>
#include <vector>

namespace camp {

struct LandStyle {
    double width = 0, height = 0;  // picture size
    double riverScale = 1.0;       // widths in pixels for a great river
    double peakScale = 1.0;        // mountain size
    double peakSpacing = 1.0;      // distance between peaks, in peak widths
    bool waves = true;
    bool regionsTextured = true;
    bool labels = true;
    bool riverLabels = true;
    bool wall = true;
    double inkAlpha = 1.0;  // strength of ink lines
    double labelPx = 22;
    uint32_t seed = 1;
    // Places where no mountain may stand (icons, names, roads).
    std::function<bool(double x, double y, double r)> blocked;
};

void DrawLand(cairo_t* cr, const Warp& warp, const LandStyle& style);

// Is p inside the polygon?
bool Inside(const std::vector<Vec2>& ring, Vec2 p);

}  // namespace camp
