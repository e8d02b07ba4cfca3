// The month's task run: the orders that wait for the month end (searches,
// persuasions, envoys' errands, transports, plunder) are resolved here in
// list order, each outcome told with the event report.
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/chronicle.h"
#include "data/tasks.h"
#include "game_map.h"
#include "search.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/random.h"
#include "toolkit/screen_layout.h"
#include "toolkit/string_table.h"
#include "toolkit/style.h"

namespace lay = kv::layout;

namespace {
// What a search finds.
enum Found : int32_t { kNothing = 0, kPerson = 1, kTreasure = 2, kGold = 3, kFood = 4, kHeardOf = 5 };

void PanelText(const std::string& text, int x, int y) {
    kv::ChroniclePiece(text, x, y);
    const kv::GameFont font = MakeGameFont(0.8);
    SetTextColourPair(1, kv::SurfaceId::Back);
    kv::DrawText(kv::SurfaceId::Back, text.c_str(), x, y, font);
    kv::SurfaceOf(kv::SurfaceId::Back).textColour = 0;
}

// A speech of `count` parts, one a line.
void Speech(const char* key, int count) {
    for (int i = 0; i < count; ++i)
        PanelText(LookupStringField(key, i, lay::kReportLineChars), lay::kReportLineX, lay::kReportLineY[i]);
}

// One speech of a numbered run of keys ("P_SAY_STR13" .. "P_SAY_STR16"),
// picked by a draw modulo `choices`.
void OneSpeechOf(int first, int choices) {
    char key[24];
    std::snprintf(key, sizeof key, "P_SAY_STR%d", first + GameRand() % choices);
    Speech(key, 3);
}

std::string Number(int32_t n) { return std::to_string(n); }

// The report's code and value for what a search turned up: a man who
// joined (value his index), who refused (minus his index) or who waits for
// another (kHeardOf), a treasure taken up, the gold or food brought in.
void SearchReport(const SearchOutcome& found, int32_t& code, int32_t& value) {
    switch (found.turn) {
        case SearchOutcome::kGold:
        case SearchOutcome::kFood:
            code = found.turn == SearchOutcome::kGold ? kGold : kFood;
            value = found.target;
            break;
        case SearchOutcome::kPerson:
            if (found.target < 0) break;
            code = found.promised ? kHeardOf : kPerson;
            value = found.gained || found.promised ? found.target : -found.target;
            break;
        case SearchOutcome::kTreasure:
            if (!found.gained) break;
            code = kTreasure;
            value = found.target;
            break;
        default: break;
    }
}

// Where an amount stands after its label of up to five characters.
constexpr int kAmountX = 550;

bool ValidHero(int32_t i) { return OverflowCheck("task_run", __LINE__, kHeroCount, i); }
bool ValidCity(int32_t i) { return OverflowCheck("task_run", __LINE__, kCityCount, i); }
}  // namespace

void GameMap::TaskListRun() {
    LogBegin("GameMap::TaskListRun", taskCount);
    HeroRecord* heroes = heroList.heroes;
    City* cities = cityList.cities;
    for (int32_t i = 1; i < kTaskCount; ++i) {
        const int32_t* w = tasks[i].word;
        // The live entries come first; the first empty one ends the list.
        if (w[kTaskWordFree] != 0) break;
        switch (w[kTaskWordType]) {
            case kTaskSearch: {
                const int32_t h = w[kTaskWordGeneral], c = w[kTaskWordCity];
                if (!ValidHero(h) || !ValidCity(c)) break;
                int32_t code = kNothing, value = 0;
                SearchReport(SearchCity(heroes, cities, goodList.goods, h, c), code, value);
                ShowItAfter(kTaskSearch, code, value, h);
                break;
            }
            case kTaskSurrender: {
                const int32_t p = w[kTaskWordGeneral];
                if (!ValidHero(p) || heroes[p].captive != 1) break;
                if (w[kTaskWordVerdict] == 1) {
                    ShowItAfter(kTaskSurrender, 1, 0, p);
                    heroes[p].ruler = playerRuler;
                    heroes[p].captive = 0;
                } else if (w[kTaskWordVerdict] == 0) {
                    ShowItAfter(kTaskSurrender, 0, 0, p);
                }
                break;
            }
            case kTaskTransport: {
                const int32_t c = w[kTaskWordCity];
                if (!ValidCity(c) || !ValidHero(w[kTaskWordGeneral])) break;
                if (w[kTransportWordArrives] != 0) {
                    cities[c].gold += w[kTransportWordGold];
                    cities[c].food += w[kTransportWordFood];
                    cities[c].garrison += w[kTransportWordSoldiers];
                }
                ShowItAfter(kTaskTransport, w[kTransportWordArrives], 0, w[kTaskWordGeneral]);
                break;
            }
            case kTaskSolicit: {
                const int32_t c = w[kTaskWordCity], p = w[kTaskWordGeneral];
                if (!ValidCity(c) || !ValidHero(p)) break;
                if (w[kTaskWordVerdict] != 0) {
                    heroes[p].ruler = cities[c].owner;
                    heroes[p].city = c + 1;
                }
                ShowItAfter(kTaskSolicit, w[kTaskWordVerdict] != 0 ? 1 : 0, c, p);
                break;
            }
            case kTaskInstigation: {
                const int32_t c = RefIndex(w[kTaskWordCity]), p = w[kTaskWordGeneral];
                if (!ValidCity(c) || !ValidHero(p)) break;
                if (w[kTaskWordVerdict] == 0) {
                    ShowItAfter(kTaskInstigation, 0, 0, p);
                    break;
                }
                const int32_t newLord = p + 1;
                heroes[p].ruler = newLord;
                heroes[p].loyalty = 100;
                cities[c].owner = newLord;
                for (HeroRecord& man : heroList.heroes)
                    if (man.id >= 0 && man.city == c + 1 && man.ruler >= 1 && man.ruler < kHeroCount)
                        man.ruler = newLord;
                ShowItAfter(kTaskInstigation, 1, 0, p);
                break;
            }
            case kTaskCapitulate: {
                const int32_t c = w[kTaskWordCity], lord = w[kTaskWordGeneral];
                if (!ValidCity(c) || !ValidHero(lord)) break;
                const auto playersCities = [&] {
                    return static_cast<int32_t>(std::count_if(cities, cities + kCityCount,
                                                              [&](const City& k) { return k.owner == playerRuler; }));
                };
                const int32_t before = playersCities();
                if (w[kTaskWordVerdict] == 1) {
                    // Everyone who served him, the ruler himself first among
                    // them, now serves the player, and so do their cities.
                    const int32_t number = lord + 1;
                    for (HeroRecord& man : heroList.heroes) {
                        if (man.id < 0 || man.ruler != number) continue;
                        man.ruler = playerRuler;
                        const int32_t at = RefIndex(man.city);
                        if (at >= 0 && at < kCityCount) cities[at].owner = playerRuler;
                    }
                    // So does a city of his where none of his men stands:
                    // left under his name, it would fall free as a house
                    // without a ruler.
                    for (int32_t k = 0; k < kCityCount; ++k)
                        if (cities[k].owner == number) cities[k].owner = playerRuler;
                    heroes[lord].ruler = playerRuler;
                    cities[c].owner = playerRuler;
                    cities[c].prefect = playerRuler;
                }
                ShowItAfter(kTaskCapitulate, w[kTaskWordVerdict], playersCities() - before, lord);
                break;
            }
            case kTaskWar:
                // A war takes three entries and is fought by the war run
                // after this loop; its two continuation entries are passed
                // over here.
                i += kWarEntries - 1;
                break;
            case kTaskPlunder: {
                const int32_t c = w[kTaskWordCity], p = w[kTaskWordGeneral];
                if (!ValidCity(c) || !ValidHero(p)) break;
                City& city = cities[c];
                city.morale /= 2;
                city.farmland /= 2;
                city.commerce /= 2;
                const int32_t v = heroes[p].intellect + heroes[p].force;
                city.food += 5 * v;
                city.gold += 2 * v;
                ShowItAfter(kTaskPlunder, 2 * v, 5 * v, p);
                break;
            }
            default: break;
        }
    }
}

void GameMap::ShowItAfter(int32_t kind, int32_t code, int32_t value, int32_t hero) {
    LogBegin("GameMap::ShowItAfter", kind);
    if (!ValidHero(hero)) return;
    if (kind == kTaskInstigation && code == 1) {
        ShowMessageCols2(HeroName(hero), LookupString("STR_BEKINGED"), 50, 300, 12, 1, 1000);
        kv::ChronicleAdd(date.year, date.month, std::string(HeroName(hero)) + " " + LookupString("STR_BEKINGED"));
        return;
    }
    if (kind == kRulerSurrenderNews) {
        ShowMessageCols3(LookupString("STR_INDUCENOTE"), HeroName(hero), HeroName(value), 50, 300, 12, 1, 1000);
        kv::ChronicleAdd(
            date.year, date.month,
            std::string(LookupString("STR_INDUCENOTE")) + " " + HeroName(hero) + " " + std::string(HeroName(value)));
        return;
    }
    // A found man is reported twice: the searcher's find, then the man's
    // own answer under his portrait. A ruler who submits gives his answer,
    // then what he brings.
    const int32_t man = value < 0 ? -value : value;
    const bool foundMan = kind == kTaskSearch && code == kPerson && ValidHero(man);
    const bool submits = kind == kTaskCapitulate && code == 1;
    const int32_t panels = foundMan || submits ? 2 : 1;
    for (int32_t panel = 0; panel < panels; ++panel) {
        const int32_t speaker = panel == 0 || !foundMan ? hero : man;
        Show(0);
        if (kv::PanelPictureStyle())
            DrawPicture("Res\\Fight\\fight_imformation.sbp", 20, 200);
        else
            DrawFrameRect(kv::SurfaceId::Back, 20, 250, 780, 500);
        switch (kind) {
            case kTaskSearch:
                switch (code) {
                    case kPerson:
                        if (panel == 0) {
                            PanelText(LookupString("STR_GETGOODS"), lay::kReportLineX, lay::kReportLineY[0]);
                            PanelText(HeroName(man), 500, lay::kReportLineY[0]);
                        } else {
                            // He joined when he now serves somebody.
                            OneSpeechOf(heroList.heroes[man].ruler != 0 ? 13 : 17, 4);
                        }
                        break;
                    case kTreasure:
                        PanelText(LookupString("STR_GETGOODS"), lay::kReportLineX, lay::kReportLineY[0]);
                        PanelText(GoodsName(value), 500, lay::kReportLineY[0]);
                        break;
                    case kGold:
                    case kFood:
                        PanelText(LookupString(code == kGold ? "STR_GETSOME1" : "STR_GETSOME2"), lay::kReportLineX,
                                  lay::kReportLineY[0]);
                        PanelText(Number(value), 550, lay::kReportLineY[0]);
                        break;
                    case kHeardOf: Speech("STR_HEARPERSON", 3); break;
                    default: Speech("STR_GETNOTHING", 2); break;
                }
                break;
            case kTaskSurrender:
                if (code == 0) OneSpeechOf(1, 3);
                if (code == 1) OneSpeechOf(10, 3);
                break;
            case kTaskTransport:
                if (code == 0) Speech("STR_RP10", 3);
                if (code == 1) PanelText(LookupString("STR_RP9"), lay::kReportLineX, lay::kReportLineY[0]);
                break;
            case kTaskSolicit:
                // The general won over (value: the city he came to) or the
                // one who would not come.
                if (code == 1) {
                    Speech("STR_SOLICITOK", 2);
                    PanelText(std::string(LookupString("STR_ARRIVEDAT")) + CityListName(value) + "\xA1\xA3",
                              lay::kReportLineX, lay::kReportLineY[2]);
                } else {
                    Speech("STR_SOLICITNG", 2);
                }
                break;
            case kTaskInstigation: Speech("STR_INCITENG", 2); break;
            case kTaskCapitulate:
                if (code == 0) OneSpeechOf(32, 4);
                if (code == 1 && panel == 0) OneSpeechOf(36, 4);
                if (code == 1 && panel == 1) {
                    // value: the cities that came over with him.
                    PanelText(LookupString("STR_SUBMITTED"), lay::kReportLineX, lay::kReportLineY[0]);
                    PanelText(LookupString("STR_GAINCITIES"), lay::kReportLineX, lay::kReportLineY[1]);
                    PanelText(Number(value), kAmountX, lay::kReportLineY[1]);
                }
                break;
            case kTaskPlunder:
                PanelText(LookupString("P_SAY_STR28"), lay::kReportLineX, lay::kReportLineY[0]);
                PanelText(LookupString("P_SAY_STR29"), lay::kReportLineX, lay::kReportLineY[1]);
                PanelText(LookupString("P_SAY_STR30"), lay::kReportLineX, lay::kReportLineY[2]);
                PanelText(Number(code), 480, lay::kReportLineY[0]);
                PanelText(Number(value), 510, lay::kReportLineY[1]);
                break;
            default: break;
        }
        head.Init(PortraitSheet(period), speaker);
        head.Show(100, 290);
        PanelText(HeroName(speaker), 120, 430);
        kv::ChronicleReport(date.year, date.month);
        PresentNow();
        Wait(500);
        Show(0);
    }
}
