// The realm record's reader: any bytes as a record file; and any numbers as
// a record, which must come back from its own file as it went in.
#include <cstring>

#include "data/realm_record.h"
#include "fuzz_root.h"

namespace {

// A record whose every field lies in its range, made from the input.
kv::RealmRecord FromNumbers(const uint8_t* data, size_t size) {
    kv::RealmRecord r;
    size_t at = 0;
    auto next = [&]() {
        int32_t v = 0;
        if (at + 4 <= size) std::memcpy(&v, data + at, 4);
        at += 4;
        return v;
    };
    auto in = [&](int32_t lo, int32_t hi) {
        const int64_t span = static_cast<int64_t>(hi) - lo + 1;
        return static_cast<int32_t>(lo + ((static_cast<int64_t>(next()) % span) + span) % span);
    };
    while (at + 4 <= size && r.months.size() < 64) {
        kv::RealmMonth m{in(0, 5000), in(1, 12), in(0, kHeroCount), in(0, 50), in(0, 50), {}};
        const int32_t houses = in(0, 6);
        for (int32_t h = 0; h < houses; ++h) {
            kv::RealmHouse house;
            house.ruler = in(1, kHeroCount);
            house.banner = in(-1, 11);
            for (int32_t& v : house.value) v = next();
            m.houses.push_back(house);
        }
        r.months.push_back(std::move(m));
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kvfuzz::Root();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kv::RealmRecord out;
    std::string why;
    if (kv::DecodeRealmRecord(bytes, out, why)) {
        // What was taken is a record that its own file gives back.
        kv::RealmRecord again;
        if (!kv::DecodeRealmRecord(kv::EncodeRealmRecord(out), again, why) || again.months.size() != out.months.size())
            __builtin_trap();
    } else if (why.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    const kv::RealmRecord made = FromNumbers(data, size);
    const std::string file = kv::EncodeRealmRecord(made);
    kv::RealmRecord back;
    if (!kv::DecodeRealmRecord(file, back, why) || back.months.size() != made.months.size()) __builtin_trap();
    for (size_t i = 0; i < made.months.size(); ++i) {
        const kv::RealmMonth &a = made.months[i], &b = back.months[i];
        if (a.year != b.year || a.month != b.month || a.player != b.player || a.houses.size() != b.houses.size())
            __builtin_trap();
        for (size_t h = 0; h < a.houses.size(); ++h)
            if (a.houses[h].ruler != b.houses[h].ruler || a.houses[h].banner != b.houses[h].banner ||
                std::memcmp(a.houses[h].value, b.houses[h].value, sizeof a.houses[h].value) != 0)
                __builtin_trap();
    }
    return 0;
}
