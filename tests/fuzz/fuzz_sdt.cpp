// The number tables: any bytes as a period's record tables and as the line
// and store tables.
#include "data/citylist.h"
#include "data/goodlist.h"
#include "data/herolist.h"
#include "data/scenario_check.h"
#include "fuzz_root.h"
#include "toolkit/text_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& root = kvfuzz::Root();
    // Static, so each input's PubInit runs on objects that still hold what the last input left.
    static HeroList heroes;
    static CityList cities;
    static GoodList goods;
    for (const char* rel : {"Res/Hero/hero1.sdt", "Res/City/city1.sdt", "Res/Good/goods1.sdt"})
        root.Put(rel, data, size);
    TableProblem problem;
    // The verdict goes unused: the loads below run even on tables the check refuses.
    CheckScenarioTables(0, problem);
    heroes.PubInit(0);
    cities.PubInit(0);
    goods.PubInit(0);
    int32_t count = 0, values[50] = {};
    // An empty input has no data[0] to read, so it takes row 0; a first byte of 13 gives row 5.
    const int32_t row = size > 0 ? data[0] % 8 : 0;
    GetLine("Res/City/city1.sdt", row, count, values, 50);
    if (count < 0 || count > 50) __builtin_trap();
    int32_t store[kStoreSize] = {};
    GetStore("Res/City/city1.sdt", store);
    return 0;
}
