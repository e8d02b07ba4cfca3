// The report of an order: a panel over the map with the acting general's
// portrait and name, and up to three lines that the general says.
#include <cstdio>
#include <string>

#include "amount_purposes.h"
#include "data/chronicle.h"
#include "data/order_codes.h"
#include "game_map.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/screen_layout.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace lay = kv::layout;

namespace {

// Where an amount stands after its label of up to five characters.
constexpr int kAmountX = 550;

// The report's text: the 0.8 font in the highlight colours.
void ReportText(const std::string& text, int x, int y) {
    const kv::GameFont font = MakeGameFont(0.8);
    SetTextColourPair(1, kv::SurfaceId::Back);
    kv::DrawText(kv::SurfaceId::Back, text.c_str(), x, y, font);
    kv::SurfaceOf(kv::SurfaceId::Back).textColour = 0;
}

// Report strings hold several lines under one key; the index picks the line, counting from 0.
std::string Field(const char* key, int32_t index) { return LookupStringField(key, index, lay::kReportLineChars); }

// Entry i of the string goes on line i of the panel, so the count may not pass the number of
// entries in kReportLineY; the callers here ask for 2 or 3.
void Lines(const char* key, int count) {
    for (int i = 0; i < count; ++i) ReportText(Field(key, i), lay::kReportLineX, lay::kReportLineY[i]);
}

// One of three sayings, by a draw modulo 3.
void OneOf(const char* const (&keys)[3]) { Lines(keys[GameRand() % 3], 3); }

// The pattern may use up to two %d. A pattern with one gets 0 as its second number, which snprintf
// ignores. Text beyond 63 bytes is cut.
std::string Format(const char* pattern, int32_t first, int32_t second) {
    char t[64];
    std::snprintf(t, sizeof t, pattern, static_cast<int>(first), static_cast<int>(second));
    return t;
}

// A general's ruler field holds the ruler's id plus one, so general 4 is his own master when the
// field reads 5.
bool IsRuler(const HeroRecord& h) { return h.ruler == h.id + 1; }

// Codes whose report has lines of its own.
bool HasLines(int32_t code) {
    // Keep this list in step with the switch in ShowReport. A code with a case there but absent
    // here would lose its own lines to the P_SAY_STR31 answer whenever a is -1.
    switch (code) {
        case kOrderReclaim:
        case kOrderInvestment:
        case kOrderSearch:
        case kOrderGovern:
        case kOrderTour:
        case kOrderSurrender:
        case kOrderBehead:
        case kOrderAward:
        case kOrderConfiscate:
        case kOrderBanquet:
        case kOrderTransport:
        case kOrderMove:
        case kOrderScout:
        case kOrderPlunder:
        case kOrderExpedition:
        case kOrderTrade:
        case kOrderAlienate:
        case kOrderSolicit:
        case kOrderInstigation:
        case kOrderCapitulate:
        case kOrderAllocation: return true;
        default: return false;
    }
}
}  // namespace

// Reports on the order whose general list is open; ShowReport takes the code from its caller
// instead.
void GameMap::ShowIt(int32_t a, int32_t b, int32_t hero) {
    LogBegin("GameMap::ShowIt", orderCode);
    ShowReport(orderCode, a, b, hero);
}

// The meaning of a and b changes with the code, as the cases below show; hero is an index from 0,
// not the index plus one that ruler fields hold. The panel is drawn on the back surface and left
// standing: unlike the month end's city report, this neither waits nor puts the map back.
void GameMap::ShowReport(int32_t code, int32_t a, int32_t b, int32_t hero) {
    LogBegin("GameMap::ShowReport", code);
    // Tested before the array is indexed; when it fails the screen stays as it was.
    if (!OverflowCheck("order_report", __LINE__, kHeroCount, hero)) return;
    const HeroRecord& h = heroList.heroes[hero];
    // Award and confiscation say nothing to a ruler.
    if ((code == kOrderAward || code == kOrderConfiscate) && IsRuler(h)) return;
    // The whole map is drawn first, which also clears an earlier panel, and it comes after the
    // early returns so that a report not given leaves the screen alone.
    Show(0);
    const lay::Rect& panel = lay::kReportPanel;
    if (kv::PanelPictureStyle())
        DrawPicture("Res\\Fight\\fight_imformation.sbp", panel.x, lay::PictureY(panel.y));
    else
        DrawFrameRect(kv::SurfaceId::Back, panel.x, panel.y, panel.x + panel.w, panel.y + panel.h);
    // This is the same head that ShowMapAgain sets to the player's ruler, so it holds the acting
    // general until it is set again.
    head.Init(PortraitSheet(period), hero);
    head.Show(100, 290);
    // Discord is settled as the envoy reports: the chronicle keeps its
    // verdict as it keeps those of the month end.
    const bool kept = code == kOrderAlienate;
    // Draws a piece and, for discord, hands the same piece to the chronicle. A line of that report
    // drawn with plain ReportText would show on screen but be missing from the record.
    const auto text = [kept](const std::string& t, int x, int y) {
        ReportText(t, x, y);
        if (kept) kv::ChroniclePiece(t, x, y);
    };
    text(HeroName(hero), 120, 430);
    // With a at -1, a code without lines of its own gets one stock answer. Leaving early skips no
    // chronicle entry, because discord has lines of its own and never comes this way.
    if (a == -1 && !HasLines(code)) {
        ReportText(LookupString("P_SAY_STR31"), lay::kReportLineX, lay::kReportLineY[0]);
        RequestRepaint();
        return;
    }
    switch (code) {
        case kOrderReclaim:
        case kOrderInvestment:
            ReportText(Field(code == kOrderReclaim ? "STR_RP3" : "STR_RP6", 0), lay::kReportLineX,
                       lay::kReportLineY[0]);
            // The value comes first and the gain in brackets: b = 120 and a = 15 give 120(+15).
            ReportText(Format("%d(+%d) \xA1\xA3", b, a), 330, lay::kReportLineY[1]);
            break;
        case kOrderSearch: {
            static const char* const kSubject[3] = {"P_SAY_STR21", "P_SAY_STR22", "P_SAY_STR23"};
            static const char* const kRuler[3] = {"P_SAY_STR24", "P_SAY_STR25", "P_SAY_STR26"};
            // A ruler who searches speaks from his own set of sayings. The choice takes a draw
            // from GameRand, which the month end's rolls use as well.
            OneOf(IsRuler(h) ? kRuler : kSubject);
            break;
        }
        case kOrderGovern:
            ReportText(Field("STR_RP8", 0), lay::kReportLineX, lay::kReportLineY[0]);
            ReportText(Field("STR_RP8", 1), lay::kReportLineX, lay::kReportLineY[1]);
            // The bracket opened here is closed at the start of the third line, so the two pieces
            // must change together: b = 60 and a = 5 give 60(+5 and then the closing bracket
            // below.
            ReportText(Format("%d(+%d", b, a), 500, lay::kReportLineY[1]);
            ReportText(") \xA1\xA3", lay::kReportLineX, lay::kReportLineY[2]);
            break;
        case kOrderTour:
            ReportText(Field("STR_RP7", 0), lay::kReportLineX, lay::kReportLineY[0]);
            ReportText(Format("%d", b, 0), 500, lay::kReportLineY[0]);
            ReportText(Format("%d)\xA1\xA3", a, 0), lay::kReportLineX, lay::kReportLineY[1]);
            break;
        case kOrderSurrender: Lines("P_SAY_STR41", 3); break;
        case kOrderBehead: {
            static const char* const kLast[3] = {"P_SAY_STR4", "P_SAY_STR5", "P_SAY_STR6"};
            OneOf(kLast);
            break;
        }
        case kOrderAward: {
            static const char* const kThanks[3] = {"P_SAY_STR10", "P_SAY_STR11", "P_SAY_STR12"};
            // Rulers were turned away at the top, so the speaker here serves someone else.
            OneOf(kThanks);
            break;
        }
        case kOrderConfiscate: {
            static const char* const kGrudge[3] = {"P_SAY_STR7", "P_SAY_STR8", "P_SAY_STR9"};
            OneOf(kGrudge);
            break;
        }
        case kOrderBanquet: Lines("P_SAY_STR40", 2); break;
        case kOrderTransport:
        case kOrderMove:
        case kOrderScout:
        case kOrderExpedition: ReportText(LookupString("STR_OBJ"), lay::kReportLineX, lay::kReportLineY[0]); break;
        case kOrderPlunder: Lines("P_SAY_STR27", 2); break;
        case kOrderAlienate: {
            // a: the target; b: his loyalty now, or -1 when he was not swayed.
            const std::string target = HeroName(a);
            // Zero counts as swayed: a loyalty brought down to 0 is still reported as a success.
            // The target's name is looked up before this test, so a must be a general's index in
            // both outcomes.
            if (b >= 0) {
                text(LookupString("STR_ALIENOK"), lay::kReportLineX, lay::kReportLineY[0]);
                text(target + LookupString("STR_LOYALTYTO") + " " + std::to_string(b) + "\xA1\xA3", lay::kReportLineX,
                     lay::kReportLineY[1]);
            } else {
                text(LookupString("STR_ALIENNG"), lay::kReportLineX, lay::kReportLineY[0]);
                text(target + LookupString("STR_UNMOVED"), lay::kReportLineX, lay::kReportLineY[1]);
            }
            break;
        }
        case kOrderSolicit:
        case kOrderInstigation:
        case kOrderCapitulate: {
            // a: the general or ruler the envoy goes to; the answer comes
            // with the month end.
            const char* errand = code == kOrderSolicit       ? "STR_SOLICITGO"
                                 : code == kOrderInstigation ? "STR_INCITEGO"
                                                             : "STR_SUBMITGO";
            ReportText(LookupString("STR_ENVOYGO"), lay::kReportLineX, lay::kReportLineY[0]);
            // HeroName counts from 0, so a ruler known by his reference 8 has to arrive here as 7.
            ReportText(HeroName(a), lay::kReportLineX, lay::kReportLineY[1]);
            ReportText(LookupString(errand), lay::kReportLineX, lay::kReportLineY[2]);
            break;
        }
        case kOrderTrade: {
            // a: the food bought or sold (the amount panel's purpose says
            // which); b: the gold it cost or brought.
            const bool sold = amountPurpose == kAmountSellFood;
            // The purpose is read from the amount panel's state, not passed in, so it must still
            // be that of this trade when the report is drawn. Anything but kAmountSellFood reads
            // as a purchase.
            ReportText(LookupString(sold ? "STR_SOLD" : "STR_BOUGHT"), lay::kReportLineX, lay::kReportLineY[0]);
            ReportText(std::to_string(a), kAmountX, lay::kReportLineY[0]);
            ReportText(LookupString(sold ? "STR_GETSOME1" : "STR_PAID"), lay::kReportLineX, lay::kReportLineY[1]);
            ReportText(std::to_string(b), kAmountX, lay::kReportLineY[1]);
            break;
        }
        case kOrderAllocation:
            // a: the soldiers he leads now; b: the garrison now.
            ReportText(LookupString("STR_ALLOCATED"), lay::kReportLineX, lay::kReportLineY[0]);
            ReportText(LookupString("STR_LEADS"), lay::kReportLineX, lay::kReportLineY[1]);
            ReportText(std::to_string(a), kAmountX, lay::kReportLineY[1]);
            ReportText(LookupString("STR_GARRISONED"), lay::kReportLineX, lay::kReportLineY[2]);
            ReportText(std::to_string(b), kAmountX, lay::kReportLineY[2]);
            break;
        // A code without a case, when a is not -1, shows the portrait and name with no words.
        default: break;
    }
    // Comes after the last piece, since it files the pieces gathered above under the current
    // month.
    if (kept) kv::ChronicleReport(date.year, date.month);
    RequestRepaint();
}
