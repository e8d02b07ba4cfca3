#include "search.h"

#include "toolkit/random.h"
#include "toolkit/saturate.h"

namespace {
// The draws are taken in this order: what the search turns to, then how
// well it goes, then which man or treasure, then whether he joins or it is
// found; a seed replays a search exactly.
void SearchPerson(HeroRecord* heroes, const City& city, int32_t h, int32_t c, int32_t wits, SearchOutcome& out) {
    out.turn = SearchOutcome::kPerson;
    int32_t found[kHeroCount];
    int32_t count = 0;
    for (int32_t p = 0; p < kHeroCount; ++p)
        if (heroes[p].id >= 0 && heroes[p].ruler == 0 && heroes[p].city == c + 1) found[count++] = p;
    if (count == 0) return;
    const int32_t p = found[GameRand() % count];
    HeroRecord& man = heroes[p];
    out.target = p;
    // A man meant for one general waits for him and joins nobody else.
    if (man.destinedRecruiter == h + 1) {
        out.gained = true;
    } else if (man.destinedRecruiter != 0) {
        out.promised = true;
    } else {
        out.gained = GameRand() % 110 < wits;
    }
    if (!out.gained) return;
    man.ruler = city.owner;
    man.loyalty = GameRand() % 30 + 70;
}

void SearchTreasure(GoodsRecord* goods, int32_t h, int32_t c, int32_t wits, SearchOutcome& out) {
    out.turn = SearchOutcome::kTreasure;
    int32_t found[kGoodsCount];
    int32_t count = 0;
    for (int32_t g = 0; g < kGoodsCount; ++g)
        if (goods[g].city == c + 1 && goods[g].present == 0) found[count++] = g;
    if (count == 0) return;
    const int32_t g = found[GameRand() % count];
    GoodsRecord& item = goods[g];
    out.target = g;
    if (item.destinedFinder == h + 1 || (item.destinedFinder == 0 && GameRand() % 110 < wits)) {
        item.present = 1;  // it now lies in the city, held by nobody
        out.gained = true;
    }
}
}  // namespace

SearchOutcome SearchCity(HeroRecord* heroes, City* cities, GoodsRecord* goods, int32_t h, int32_t c) {
    SearchOutcome out;
    City& city = cities[c];
    const int32_t wits = heroes[h].intellect;
    const int32_t s = GameRand() % 4;
    if (s == 2 || s == 3) {
        // A general of no wits at all still brings a little.
        const int32_t amount = GameRand() % (2 * (wits > 0 ? wits : 1)) + 10;
        int32_t& store = s == 2 ? city.gold : city.food;
        store = kv::SatAdd(store, amount);  // a store already at the limit stays there
        out.turn = s == 2 ? SearchOutcome::kGold : SearchOutcome::kFood;
        out.target = amount;
        out.gained = true;
        return out;
    }
    if (s != 1) return out;
    const int32_t t = GameRand() % 150;
    if (t >= wits) return out;
    if (t % 2 == 0)
        SearchPerson(heroes, city, h, c, wits, out);
    else
        SearchTreasure(goods, h, c, wits, out);
    return out;
}
