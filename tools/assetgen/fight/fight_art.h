// The drawers of the battle pictures. Each draws one picture of the
// catalogue at the origin of the given context, in the size listed there.
#pragma once

#include <cairo.h>

#include "art_canvas.h"
#include "fight_catalogue.h"

namespace fightart {

// tiles.sbp
void DrawTile(cairo_t* cr, int tile, art::Twin twin);
void DrawTileSheet(cairo_t* cr, art::Twin twin);

// Unit sprites and the figures of the attack scene.
void DrawUnitSheet(cairo_t* cr, art::Twin twin);
void DrawLeftFigures(cairo_t* cr, art::Twin twin);
void DrawRightFigures(cairo_t* cr, art::Twin twin);

// Map markers and the status bar.
void DrawCursor(cairo_t* cr, art::Twin twin);
void DrawStepCross(cairo_t* cr, art::Twin twin);
void DrawStepAt(cairo_t* cr, art::Twin twin);
void DrawStatusBar(cairo_t* cr, art::Twin twin);
void DrawWeatherIcon(cairo_t* cr, int weather, art::Twin twin);

// Panels and frames.
void DrawDays(cairo_t* cr, art::Twin twin);
void DrawInformation(cairo_t* cr, art::Twin twin);
void DrawMessageBack(cairo_t* cr, art::Twin twin);
void DrawMessageFrame(cairo_t* cr, art::Twin twin);
void DrawSituationBack(cairo_t* cr, art::Twin twin);
void DrawSceneBack(cairo_t* cr, art::Twin twin);
// frame 1 or 2 of an arrow's flight in the archers' scene
void DrawFlyingArrow(cairo_t* cr, art::Twin twin, int frame);

// Scenes.
enum class Report { March, Clash, Victory, Defeat };
void DrawReport(cairo_t* cr, Report report, art::Twin twin);
void DrawWeatherScene(cairo_t* cr, int weather, art::Twin twin);
void DrawStratagemEffects(cairo_t* cr, art::Twin twin);
void DrawLevelUp(cairo_t* cr, art::Twin twin);
void DrawDefeat(cairo_t* cr, art::Twin twin);
void DrawTargetArrow(cairo_t* cr, art::Twin twin);

}  // namespace fightart
