// A ruler who wants war where every road leads to his own cities takes a few
// of his men to the front: the nearest city of his house that borders
// another house. Without it a ruler who sits deep in a large realm, where
// the generals' moves gather most of his men, would never fight, and his
// borders, held by two men each, could not muster an army either.
#include "computer_rulers.h"
#include "data/roads.h"
#include "toolkit/log.h"

namespace {
// The ruler and three men: the fewest a city needs to go to war.
constexpr int32_t kMusterGenerals = 4;
}  // namespace

bool ComputerRulers::Muster(int32_t c, int32_t k, ComputerDeed& deed) {
    LogBegin("ComputerRulers::Muster", c);
    if (!OverflowCheck("computer_muster", __LINE__, kCityCount, c) ||
        !OverflowCheck("computer_muster", __LINE__, kHeroCount, k))
        return false;
    const int32_t house = cities_[c].owner;
    const Roads roads = ReadRoads();
    auto foreign = [&](int32_t d) { return cities_[d].owner != house; };
    for (int32_t i = 0; i < roads.count[c]; ++i)
        if (foreign(roads.to[c][i])) return false;  // a road out: a war is fought from here
    // A front is a city of his that borders a city another house holds;
    // the land that began the campaign empty is no front.
    auto front = [&](int32_t d) {
        for (int32_t i = 0; i < roads.count[d]; ++i) {
            const int32_t n = roads.to[d][i];
            if (foreign(n) && cities_[n].owner != 0) return true;
        }
        return false;
    };
    // The nearest by roads through his own land; of equals, the first road
    // in the table.
    bool seen[kCityCount] = {};
    int32_t queue[kCityCount];
    int32_t head = 0, tail = 0, goal = -1;
    queue[tail++] = c;
    seen[c] = true;
    while (head < tail && goal < 0) {
        const int32_t at = queue[head++];
        for (int32_t i = 0; i < roads.count[at] && goal < 0; ++i) {
            const int32_t n = roads.to[at][i];
            if (seen[n] || cities_[n].owner != house) continue;
            seen[n] = true;
            if (front(n))
                goal = n;
            else
                queue[tail++] = n;
        }
    }
    deed.what = "muster";
    if (goal < 0) return true;  // no front anywhere: nobody to fight
    deed.target = goal;
    deed.success = 1;
    heroes_[k].city = goal + 1;
    int32_t moved = 1;
    for (int32_t h = 0; h < kHeroCount && moved < kMusterGenerals; ++h)
        if (h != k && StandsIn(h, c) && heroes_[h].ruler == house) heroes_[h].city = goal + 1, ++moved;
    return true;
}
