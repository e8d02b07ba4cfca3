/*
 * Keeps one shared table of campaign periods, which GetPeriodInfo must fill before OfferedPeriods
 * can reflect the file.
 */
#include "period_info.h"

#include <cstdio>

#include "toolkit/log.h"
#include "toolkit/saturate.h"
#include "toolkit/text_tables.h"

PeriodTable& Periods() {
    static PeriodTable table;
    return table;
}

void GetPeriodInfo() {
    LogBegin("GetPeriodInfo");
    PeriodTable& t = Periods();
    t = PeriodTable{};
    t.count = -1;
    kv::IntReader in("Res\\period.sdt");
    if (!in.Next(t.count)) {
        t.count = -1;
        return;
    }
    // The count stays as read even when fewer pairs are kept: 12 stores eight pairs, and
    // OfferedPeriods cuts it to 8.
    for (int32_t i = 0; i < t.count && i < kPeriodSlots; ++i)
        if (!in.NextRecord(t.pairs[i], 2)) break;
}

int32_t OfferedPeriods() {
    const int32_t n = Periods().count;
    if (n <= 0) return kBuiltInPeriods;
    return n > kPeriodSlots ? kPeriodSlots : n;
}

const char* PeriodStem(int32_t period) {
    static const char* const kStems[4] = {"1dznq", "2ccjq", "3cbzz", "4sgdl"};
    if (period >= 0 && period < 4) return kStems[period];
    // The next call for a later period overwrites this buffer.
    static char later[32];
    std::snprintf(later, sizeof later, "period%d", static_cast<int>(kv::SatAdd(period, 1)));
    return later;
}
