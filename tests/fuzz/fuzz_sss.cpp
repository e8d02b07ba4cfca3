// The string and name tables: any bytes as const.sss, a name table and a
// list file.
#include <cstring>

#include "fuzz_root.h"
#include "toolkit/name_tables.h"
#include "toolkit/string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& root = kvfuzz::Root();
    root.Put("Res/const.sss", data, size);
    root.Put("Res/Hero/heroname1.sss", data, size);
    root.Put("Res/fuzzlist.sss", data, size);
    LoadConstStrings();
    for (const char* key : {"ATRR_STR70", "MENU_TSTR", ""}) {
        if (std::strlen(LookupString(key)) >= 80) __builtin_trap();
        // The remainder keeps its sign: i = -1 gives a third argument of 1 + -1 = 0, and i = 3
        // gives 4.
        for (int32_t i = -1; i < 4; ++i)
            if (std::strlen(LookupStringField(key, i, 1 + i % 23)) > 46) __builtin_trap();
    }
    InitSSS(0);
    // Starts at -1, so an index below zero must also give a terminated name of at most 9 bytes.
    for (int32_t i = -1; i <= 300; ++i)
        if (std::strlen(HeroName(i)) >= 10) __builtin_trap();
    const int32_t n = ReadNameList("Res/fuzzlist.sss");
    // With n zero or negative, no item is looked up.
    for (int32_t i = 0; i < n; ++i)
        if (std::strlen(NameListItem(i)) >= 20) __builtin_trap();
    return 0;
}
