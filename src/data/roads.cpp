/*
 * Loads the road table and answers whether one city leads to another. Roads run one way: the pair
 * 3 7 adds 6 to the list of index 2 and nothing to the other.
 */
#include "roads.h"

#include "toolkit/text_tables.h"

bool Roads::Joins(int32_t from, int32_t target) const {
    if (from < 0 || from >= kCityCount) return false;
    for (int32_t i = 0; i < count[from]; ++i)
        if (to[from][i] == target) return true;
    return false;
}

Roads ReadRoads() {
    Roads roads;
    kv::IntReader in("Res\\arrive.sdt");
    int32_t link[2];
    while (in.NextRecord(link, 2)) {
        const int32_t from = link[0] - 1, to = link[1] - 1;
        if (from < 0 || from >= kCityCount || to < 0 || to >= kCityCount) continue;
        if (roads.count[from] < kCityCount) roads.to[from][roads.count[from]++] = to;
    }
    return roads;
}
