/*
 * Keeps name tables in fixed static arrays, filled from text files and read back by index. The
 * period's hero names have a second table laid over them, consulted only while the period it was
 * set for is the one last loaded. Menu lists share one buffer, and what each file gave is
 * remembered so that an unchanged file is not parsed again. The getters return pointers into these
 * arrays, so a later load can change the text behind a pointer already handed out.
 */
#include "name_tables.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "log.h"
#include "paths.h"
#include "saturate.h"
#include "text_tables.h"

namespace {

char g_heroNames[kHeroNameSlots][kHeroNameSize];
char g_laterNames[kHeroNameSlots][kHeroNameSize];
// Both start at -1 and so compare equal, which is harmless: the later names are still all zero and
// HeroName falls through to the period's own.
int32_t g_laterPeriod = -1, g_loadedPeriod = -1;
char g_goodsNames[kGoodsNameSlots][kGoodsNameSize];
char g_skillNames[kSkillNameSlots][kSkillNameSize];
char g_cityNames[kCityNameSlots][kCityNameSize];
char g_list[kNameListRecords][kNameListSize];

}  // namespace

int32_t kv::LoadNameSlots(const std::string& path, char* slots, int32_t size, int32_t count) {
    LineReader in(path);
    std::string line;
    int32_t n = 0;
    // The count is tested first, so no line is read once the slots are full. The limit of size - 1
    // leaves room for the closing zero.
    while (n < count && in.Next(line, static_cast<size_t>(size - 1)) == LineReader::Result::Line) {
        char* slot = slots + static_cast<ptrdiff_t>(n) * size;
        // Clears the whole slot, so a short name ends in a zero and keeps no tail of a longer one
        // before it.
        std::memset(slot, 0, static_cast<size_t>(size));
        std::memcpy(slot, line.data(), line.size());
        ++n;
    }
    return n;
}

void InitSSS(int32_t period) {
    LogBegin("InitSSS", period);
    char path[64];
    // Period 0 reads heroname1.sss.
    std::snprintf(path, sizeof path, "%s%d%s", "Res\\Hero\\heroname", static_cast<int>(kv::SatAdd(period, 1)), ".sss");
    kv::LoadNameSlots(path, &g_heroNames[0][0], kHeroNameSize, kHeroNameSlots);
    g_loadedPeriod = period;
    kv::LoadNameSlots("Res\\goods.sss", &g_goodsNames[0][0], kGoodsNameSize, kGoodsNameSlots);
    kv::LoadNameSlots("Res\\skill.sss", &g_skillNames[0][0], kSkillNameSize, kSkillNameSlots);
    kv::LoadNameSlots("Res\\citynamebylist.sss", &g_cityNames[0][0], kCityNameSize, kCityNameSlots);
}

const char* HeroName(int32_t id) {
    if (!OverflowCheck("name_tables", __LINE__, kHeroNameSlots, id)) return "";
    // An empty later name counts as none, and the period's own name shows.
    if (g_laterPeriod == g_loadedPeriod && g_laterNames[id][0] != 0) return g_laterNames[id];
    return g_heroNames[id];
}

void SetLaterHeroName(int32_t period, int32_t id, const char* gbk) {
    if (!OverflowCheck("name_tables", __LINE__, kHeroNameSlots, id)) return;
    // The overlay belongs to one period at a time; names set for another are dropped before the
    // first new one goes in.
    if (period != g_laterPeriod) ClearLaterHeroNames();
    g_laterPeriod = period;
    std::snprintf(g_laterNames[id], kHeroNameSize, "%s", gbk);
}

void ClearLaterHeroNames() {
    std::memset(g_laterNames, 0, sizeof g_laterNames);
    g_laterPeriod = -1;
}

const char* GoodsName(int32_t index) {
    return OverflowCheck("name_tables", __LINE__, kGoodsNameSlots, index) ? g_goodsNames[index] : "";
}

const char* SkillName(int32_t index) {
    return OverflowCheck("name_tables", __LINE__, kSkillNameSlots, index) ? g_skillNames[index] : "";
}

const char* CityListName(int32_t index) {
    return OverflowCheck("name_tables", __LINE__, kCityNameSlots, index) ? g_cityNames[index] : "";
}

int32_t ReadNameList(const std::string& path) {
    LogBegin("ReadNameList");
    // Lists are read again on every draw of the screens that show them: what
    // a file gave is kept and copied while the file stays the same.
    struct Read {
        kv::FileStamp stamp;
        int32_t count = 0;
        std::vector<char> slots;
    };
    static std::map<std::string, Read> kept;
    const std::string full = kv::GamePath(path);
    // Taken before the file is read: if the file changes during the read, the kept stamp is the
    // older one, and the next call reads again.
    const kv::FileStamp stamp = kv::StampOf(full);
    auto it = kept.find(full);
    // The copy covers just the records the file gave: three names restore 60 bytes, and records
    // from 3 on stay as they were, just as after a real read.
    if (stamp.exists && it != kept.end() && it->second.stamp == stamp) {
        // An empty list has no buffer to copy from.
        if (!it->second.slots.empty()) std::memcpy(&g_list[0][0], it->second.slots.data(), it->second.slots.size());
        return it->second.count;
    }
    const int32_t n = kv::LoadNameSlots(path, &g_list[0][0], kNameListSize, kNameListRecords);
    if (!stamp.exists) return n;
    Read& r = kept[full];
    r.stamp = stamp;
    r.count = n;
    r.slots.assign(&g_list[0][0], &g_list[0][0] + static_cast<size_t>(n) * kNameListSize);
    return n;
}

void ClearNameList() { std::memset(g_list, 0, sizeof g_list); }

const char* NameListItem(int32_t index) {
    return OverflowCheck("name_tables", __LINE__, kNameListRecords, index) ? g_list[index] : "";
}
