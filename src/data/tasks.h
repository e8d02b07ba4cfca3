// The month's task list: the kind of each entry and what its words hold.
// The entry stays ten plain words (TaskRecord, records.h) as the save file
// keeps it; these names only say which word is which for each kind.
#pragma once

#include <cstdint>

#include "records.h"

// An entry's kind, in its word kTaskWordType.
enum TaskType : int32_t {
    kTaskNone = 0,                // a war's second or third entry
    kTaskSearch = 1,              // a general searches his city
    kTaskSurrender = 2,           // a persuaded captive answers
    kTaskTransport = 3,           // goods and soldiers reach a city, or are lost on the road
    kTaskSolicit = 5,             // a general won over goes to his new lord
    kTaskInstigation = 6,         // an incited general rebels
    kTaskCapitulate = 7,          // a ruler called to submit answers
    kTaskWar = 8,                 // a war with the player, in kWarEntries entries
    kTaskPlunder = 9,             // a general plunders his city
    kTaskAwaitingDefenders = 18,  // a war whose defenders the player is choosing
    kTaskWarSettled = -8,         // a war the war run is done with
};
// The event report's one kind that is no task: a computer ruler's news
// that another ruler has submitted to him.
constexpr int32_t kRulerSurrenderNews = 11;

// Every entry.
enum TaskWord : int32_t {
    kTaskWordType = 3,  // its kind
    kTaskWordFree = 9,  // 1 a free entry, 0 one in use
};

// Every kind but the war.
enum ErrandWord : int32_t {
    kTaskWordCity = 1,     // a city index; for an instigation the rebel's city, index + 1
    kTaskWordGeneral = 2,  // the general the task is about: who went, the captive, the target
    kTaskWordVerdict = 4,  // surrender, solicit, instigation, capitulate: 1 he gives in
};

// A transport, which goes to the city of kTaskWordCity.
enum TransportWord : int32_t {
    kTransportWordGold = 4,
    kTransportWordFood = 5,
    kTransportWordSoldiers = 6,
    kTransportWordArrives = 7,  // 1 it arrives, 0 it is lost
};

// A war: its first entry.
enum WarWord : int32_t {
    kWarWordHome = 1,       // the city the army marches from, index + 1
    kWarWordRuler = 2,      // the attacking ruler, a general index
    kWarWordTarget = 4,     // the city it marches on, index + 1
    kWarWordFood = 5,       // the food it carries
    kWarWordArmySize = 6,   // the commander and his companions
    kWarWordCommander = 7,  // a general index
    kWarWordStage = 8,      // how far the war has come
};
// Its second and third entries: the companions from this word on, five in
// the second entry and four in the third.
enum WarArmyWord : int32_t {
    kWarWordCompanions = 4,
    kWarWordAttacker = 8,  // third entry: who attacks
};
constexpr int32_t kWarEntries = 3;

// Where general n of a war's army (0 the commander, then the companions in
// order) is written: which of its entries and which word.
struct WarArmyPlace {
    int32_t entry, word;
};
constexpr WarArmyPlace WarArmySlot(int32_t n) {
    return n == 0   ? WarArmyPlace{0, kWarWordCommander}
           : n <= 5 ? WarArmyPlace{1, kWarWordCompanions + n - 1}
                    : WarArmyPlace{2, kWarWordCompanions + n - 6};
}
inline int32_t& WarArmyGeneral(TaskRecord* war, int32_t n) {
    const WarArmyPlace p = WarArmySlot(n);
    return war[p.entry].word[p.word];
}
inline int32_t WarArmyGeneral(const TaskRecord* war, int32_t n) {
    const WarArmyPlace p = WarArmySlot(n);
    return war[p.entry].word[p.word];
}
