// The war report over the map: who marches on which city, who meets whom,
// and who wins, each line followed by its picture for a second.
#include <algorithm>
#include <cstring>
#include <string>

#include "data/chronicle.h"
#include "game_map.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"
#include "war_states.h"

namespace {
constexpr int kLineY = 430;
constexpr int kByteWidth = 20;  // the report's text advances 20 pixels a byte

int Bytes(const std::string& s) { return static_cast<int>(s.size()); }

// A ruler's name; nothing for kNoDefender or a damaged index.
std::string RulerName(int32_t ruler) { return ruler >= 0 && ruler < kHeroCount ? HeroName(ruler) : ""; }

void Line(const std::string& text, int x) {
    const kv::GameFont font = MakeGameFont(0.8);
    kv::DrawText(kv::SurfaceId::Back, text.c_str(), x, kLineY, font);
}

// Where a line of `width` pixels starts: at `x` when it ends inside the
// report's frame, else as far left as it needs (two names of three
// characters with their words run past the frame from the usual place).
constexpr int kLineRight = 700, kLineLeft = 100;
int StartFor(int x, int width) { return x + width <= kLineRight ? x : std::max(kLineLeft, kLineRight - width); }

// The whole report as one dated line of the campaign's chronicle, in the
// order its panels show it.
void ChronicleWar(int32_t code, const std::string& march, const std::string& attacker, const std::string& defender,
                  const GameMap& m) {
    const std::string ours = LookupString("STR_OURS");
    std::string line = march;
    const bool fought = code == kDefenderHeld || code == kAttackerWon;
    if (code == kLostUndefended) line += " " + ours + LookupString("STR_LOST");
    if (fought) line += " " + attacker + LookupString("STR_FIGHT_NOTE1") + defender + LookupString("STR_FIGHT_NOTE2");
    if (fought || code == kMarchIn)
        line += " " +
                (code == kDefenderHeld  ? defender
                 : code == kAttackerWon ? attacker
                                        : ours) +
                LookupString("STR_WON");
    kv::ChronicleAdd(m.date.year, m.date.month, line);
}

void Background() {
    SetTextColourPair(1, kv::SurfaceId::Back);
    if (kv::PanelPictureStyle()) {
        DrawPicture("Res\\Fight\\fight_msgback.sbp", 80, 20);
        kv::SurfaceOf(kv::SurfaceId::Back).textColour = kv::ColourFromComponents(180, 106, 41);
    } else {
        DrawFrameRect(kv::SurfaceId::Back, 80, 70, 720, 510);
    }
}
}  // namespace

void GameMap::ShowItAfterWar(int32_t code, int32_t attackerRuler, int32_t defenderRuler, int32_t city) {
    LogBegin("GameMap::ShowItAfterWar", code);
    auto pictureStep = [this](const char* picture) {
        DrawPicture(std::string("Res\\Fight\\") + picture, 220, 50);
        PresentNow();
        Wait(1000);
        ShowMapAgain();
    };
    const std::string ours = LookupString("STR_OURS");
    const std::string attacker = RulerName(attackerRuler), defender = RulerName(defenderRuler);
    Background();
    const bool oursFirst =
        code < 0 && defenderRuler + 1 != playerRuler && defenderRuler != -1 && code != kLostUndefended;
    const std::string first = oursFirst ? ours : attacker;
    const std::string marches = LookupString("STR_ATTACKC");
    const char* cityName = city >= 0 && city < kCityCount ? CityListName(city) : "";
    const int x = StartFor(220, kByteWidth * (Bytes(first) + Bytes(marches) + Bytes(cityName)));
    Line(first, x);
    Line(marches, x + kByteWidth * Bytes(first));
    ChronicleWar(code, first + marches + cityName, attacker, defender, *this);
    Line(cityName, x + kByteWidth * (Bytes(first) + Bytes(marches)));
    pictureStep("fight_go.sbp");
    if (code == kToFight) return;
    if (code == kLostUndefended) {
        Background();
        Line(ours, 250);
        Line(LookupString("STR_LOST"), 25 * Bytes(ours) + 270);
        pictureStep("fight_lose.sbp");
        return;
    }
    const bool fought = code == kDefenderHeld || code == kAttackerWon;
    if (fought) {
        const std::string with = LookupString("STR_FIGHT_NOTE1"), clash = LookupString("STR_FIGHT_NOTE2");
        Background();
        const int at = StartFor(220, kByteWidth * (Bytes(attacker) + Bytes(with) + Bytes(defender) + Bytes(clash)) + 30);
        Line(attacker, at);
        Line(with, kByteWidth * Bytes(attacker) + at + 10);
        Line(defender, kByteWidth * (Bytes(attacker) + Bytes(with)) + at + 20);
        Line(clash, kByteWidth * (Bytes(attacker) + Bytes(with) + Bytes(defender)) + at + 30);
        pictureStep("fight_vs.sbp");
    }
    if (fought || code == kMarchIn) {
        const std::string winner = code == kDefenderHeld ? defender : code == kAttackerWon ? attacker : ours;
        Background();
        Line(winner, 240);
        Line(LookupString("STR_WON"), kByteWidth * Bytes(winner) + 260);
        pictureStep("fight_win.sbp");
    }
    kv::SurfaceOf(kv::SurfaceId::Back).textColour = 0;
}
