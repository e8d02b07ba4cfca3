/*
 * Builds, stores and reloads the month-by-month strength of the houses. A snapshot sums the city
 * and general tables into one month, and adding it to the single shared record also moves the
 * pending battle counts into it. Encoding turns the record into a checked byte string that is
 * written beside the save; reading runs the same steps backwards and replaces the shared record.
 * Encoder and decoder each carry a table of last values per ruler, and the two must change in step
 * or every later number decodes wrongly.
 */
#include "realm_record.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <sstream>

#include "toolkit/banner_flag.h"
#include "toolkit/file_check.h"
#include "toolkit/log.h"
#include "toolkit/safe_write.h"

namespace kv {

namespace {

// "KVRLM", the format's version, then the month count, the body's length,
// the body and a check sum of it. The body holds the months one after the
// other in variable-length numbers; each house's measures are told as the
// change since that ruler's last month, which keeps a century to a few
// tens of kilobytes.
constexpr char kMagic[5] = {'K', 'V', 'R', 'L', 'M'};
// The decoder accepts this number alone, so a change to the body's layout needs a new one.
constexpr uint8_t kVersion = 1;
// 5 + 1 + 4 + 4 = 14 bytes: the version sits at offset 5, the month count at 6, the body's length
// at 10 and the body from 14.
constexpr size_t kHeaderBytes = sizeof kMagic + 1 + 4 + 4;

// The common reflected CRC-32, one table lookup a byte. The table is built on the first call.
uint32_t Crc32(const std::string& bytes, size_t from, size_t n) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < from + n; ++i) c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// Lowest byte first, as PutU32 writes it, whatever the machine's own order. The caller must know
// that four bytes remain. The inner cast stops a byte of 0x80 or more from spreading its sign over
// the higher bits.
uint32_t GetU32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return v;
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 200 becomes 0xC8 0x01,
// and anything below 128 takes one byte.
void PutVar(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
// Folds the sign into the lowest bit so that small falls stay as short as small rises: 0, -1, 1,
// -2 become 0, 1, 2, 3. Adding one before negating keeps the lowest 64-bit value from overflowing.
void PutSigned(std::string& out, int64_t v) { PutVar(out, v < 0 ? ((static_cast<uint64_t>(-(v + 1)) << 1) | 1) : static_cast<uint64_t>(v) << 1); }

// A cursor over the body whose ok flag, once false, stays false. Callers may therefore read
// several numbers and test it once afterwards.
struct Reader {
    const std::string& in;
    size_t at, end;
    bool ok = true;
    uint64_t Var() {
        uint64_t v = 0;
        // At most ten bytes belong to one number; running out of input or a tenth byte that still
        // asks for more clears ok.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= end) break;
            const uint8_t b = static_cast<uint8_t>(in[at++]);
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        ok = false;
        return 0;
    }
    int64_t Signed() {
        const uint64_t z = Var();
        return (z & 1) ? -static_cast<int64_t>(z >> 1) - 1 : static_cast<int64_t>(z >> 1);
    }
    // A number that must lie in lo..hi.
    int32_t In(int64_t lo, int64_t hi) {
        // The upper bound is tested unsigned first, so a huge number can't turn negative in the
        // cast and pass as small.
        const uint64_t v = Var();
        if (v > static_cast<uint64_t>(hi) || static_cast<int64_t>(v) < lo) ok = false;
        return ok ? static_cast<int32_t>(v) : 0;
    }
};

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

using Last = std::vector<std::array<int32_t, kMeasureCount>>;

}  // namespace

RealmRecord& TheRealmRecord() {
    static RealmRecord record;
    return record;
}

void RealmRecordClear() { TheRealmRecord() = RealmRecord{}; }

RealmMonth RealmSnapshot(int32_t year, int32_t month, int32_t player, const HeroRecord (&heroes)[kHeroCount],
                         const City (&cities)[kCityCount], const int32_t* banners) {
    // Indexed by ruler number, with slot 0 unused. The sums are 64-bit because three garrisons of
    // 1000000000 already pass the 32-bit limit; Clamp32 caps them when they are stored.
    std::array<std::array<int64_t, kMeasureCount>, kHeroCount + 1> sum{};
    for (const City& c : cities) {
        if (c.owner < 1 || c.owner > kHeroCount) continue;
        auto& s = sum[c.owner];
        ++s[kMeasureCities];
        s[kMeasureSoldiers] += c.garrison;
        s[kMeasureGold] += c.gold;
        s[kMeasureFood] += c.food;
    }
    // A captive's ruler number is raised by 300, so even the lowest, 301, fails the range test
    // below.
    for (const HeroRecord& h : heroes) {
        // A general counts for the house he serves while he stands in a
        // city of the map and is nobody's captive.
        if (h.id < 0 || h.ruler < 1 || h.ruler > kHeroCount || h.captive != 0 || h.city < 1 || h.city > kCityCount)
            continue;
        ++sum[h.ruler][kMeasureGenerals];
        sum[h.ruler][kMeasureSoldiers] += h.soldiers;
    }
    RealmMonth m;
    m.year = year;
    m.month = month;
    m.player = player;
    // Ascending ruler numbers give a steady order of houses, which lets the encoder recognise an
    // unchanged list.
    for (int32_t r = 1; r <= kHeroCount; ++r) {
        if (sum[r][kMeasureCities] == 0) continue;  // a house without a city has fallen
        RealmHouse h;
        h.ruler = r;
        h.banner = banners ? banners[r] : kNoBanner;
        for (int k = 0; k < kMeasureCount; ++k) h.value[k] = Clamp32(sum[r][k]);
        m.houses.push_back(h);
    }
    return m;
}

void RealmAddMonth(RealmMonth month) {
    RealmRecord& r = TheRealmRecord();
    month.battlesWon += r.pendingWon;
    month.battlesLost += r.pendingLost;
    r.pendingWon = r.pendingLost = 0;
    r.months.push_back(std::move(month));
    // Drops from the front, so 6001 months lose just the oldest.
    if (r.months.size() > RealmRecord::kMaxMonths)
        r.months.erase(r.months.begin(), r.months.begin() + static_cast<long>(r.months.size() - RealmRecord::kMaxMonths));
}

void RealmNoteBattle(bool won) { ++(won ? TheRealmRecord().pendingWon : TheRealmRecord().pendingLost); }

std::string RealmPathBeside(const std::string& savePath) {
    const size_t dot = savePath.find_last_of('.');
    const size_t slash = savePath.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "a.b/save1" becomes "a.b/save1.rlm", while
    // "a/save1.ssv" becomes "a/save1.rlm".
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExt ? savePath.substr(0, dot) : savePath) + ".rlm";
}

std::string EncodeRealmRecord(const RealmRecord& record) {
    std::string body;
    // Holds each ruler's latest written values, starting from zero. A house that drops out and
    // returns is measured against its own last month, not against the month just before.
    Last last(kHeroCount + 1, std::array<int32_t, kMeasureCount>{});
    std::vector<std::pair<int32_t, int32_t>> before;  // the last month's rulers and banners
    for (const RealmMonth& m : record.months) {
        // Only houses of a ruler the tables can hold are written.
        std::vector<const RealmHouse*> houses;
        for (const RealmHouse& h : m.houses)
            if (OverflowCheck("realm_record", __LINE__, kHeroCount + 1, h.ruler) && h.ruler > 0) houses.push_back(&h);
        PutVar(body, static_cast<uint32_t>(std::max(0, m.year)));
        // A month of 0 is written as 1, because the decoder refuses the whole file over a month
        // outside 1..12.
        PutVar(body, static_cast<uint32_t>(std::clamp(m.month, 1, 12)));
        PutVar(body, static_cast<uint32_t>(std::clamp(m.player, 0, kHeroCount)));
        PutVar(body, static_cast<uint32_t>(std::max(0, m.battlesWon)));
        PutVar(body, static_cast<uint32_t>(std::max(0, m.battlesLost)));
        // Most months hold the same houses under the same banners as the
        // month before: then only their measures are written.
        std::vector<std::pair<int32_t, int32_t>> names;
        // The banner is shifted by one so that none, -1, is stored as 0.
        for (const RealmHouse* h : houses) names.emplace_back(h->ruler, std::clamp(h->banner + 1, 0, 255));
        // The first month must spell out its houses even when it has none: an empty list would
        // equal the empty start value, and the decoder refuses a repeat with nothing before it.
        const bool same = &m != &record.months.front() && names == before;
        // House count and repeat flag share one number: seven houses give 15 when repeated and 14
        // when listed.
        PutVar(body, (houses.size() << 1) | (same ? 1 : 0));
        for (size_t i = 0; i < houses.size(); ++i) {
            const RealmHouse& h = *houses[i];
            if (!same) {
                PutVar(body, static_cast<uint32_t>(names[i].first));
                PutVar(body, static_cast<uint32_t>(names[i].second));
            }
            for (int k = 0; k < kMeasureCount; ++k) {
                PutSigned(body, static_cast<int64_t>(h.value[k]) - last[h.ruler][k]);
                last[h.ruler][k] = h.value[k];
            }
        }
        before = std::move(names);
    }
    std::string out(kMagic, sizeof kMagic);
    out.push_back(static_cast<char>(kVersion));
    PutU32(out, static_cast<uint32_t>(record.months.size()));
    PutU32(out, static_cast<uint32_t>(body.size()));
    out += body;
    PutU32(out, Crc32(body, 0, body.size()));
    return out;
}

bool DecodeRealmRecord(const std::string& in, RealmRecord& out, std::string& why) {
    if (in.size() < kHeaderBytes + 4 || in.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        why = "not a realm record";
        return false;
    }
    if (static_cast<uint8_t>(in[sizeof kMagic]) != kVersion) {
        why = "realm record of another version";
        return false;
    }
    const uint32_t count = GetU32(in, sizeof kMagic + 1), length = GetU32(in, sizeof kMagic + 5);
    // The length must account for every byte between header and check sum; this also keeps the
    // check sum's own reads inside the string.
    if (count > RealmRecord::kMaxMonths || length != in.size() - kHeaderBytes - 4) {
        why = "realm record of a wrong length";
        return false;
    }
    if (Crc32(in, kHeaderBytes, length) != GetU32(in, kHeaderBytes + length)) {
        why = "realm record damaged (check sum)";
        return false;
    }
    // Decoding fills a local record, so a failure halfway leaves the caller's untouched.
    RealmRecord r;
    Reader rd{in, kHeaderBytes, kHeaderBytes + length};
    Last last(kHeroCount + 1, std::array<int32_t, kMeasureCount>{});
    for (uint32_t i = 0; i < count && rd.ok; ++i) {
        RealmMonth m;
        m.year = rd.In(0, 100000);
        m.month = rd.In(1, 12);
        m.player = rd.In(0, kHeroCount);
        m.battlesWon = rd.In(0, 10000);
        m.battlesLost = rd.In(0, 10000);
        const uint64_t shape = rd.Var();
        const bool same = (shape & 1) != 0;
        const uint64_t houses = shape >> 1;
        if (houses > static_cast<uint64_t>(kHeroCount) || (same && (i == 0 || houses != r.months.back().houses.size())))
            rd.ok = false;
        for (uint64_t h = 0; h < houses && rd.ok; ++h) {
            RealmHouse house;
            if (same) {
                // The current month is appended only after its houses are read, so back() is still
                // the month before.
                const RealmHouse& was = r.months.back().houses[h];
                house.ruler = was.ruler;
                house.banner = was.banner;
            } else {
                house.ruler = rd.In(1, kHeroCount);
                house.banner = rd.In(0, kBannerCount) - 1;
            }
            if (!rd.ok) break;
            for (int k = 0; k < kMeasureCount; ++k) {
                const int64_t v = static_cast<int64_t>(last[house.ruler][k]) + rd.Signed();
                if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) rd.ok = false;
                house.value[k] = last[house.ruler][k] = static_cast<int32_t>(v);
            }
            m.houses.push_back(house);
        }
        r.months.push_back(std::move(m));
    }
    // Bytes left over mean that the month count and the body disagree, which the check sum can't
    // show because it covers the body alone.
    if (!rd.ok || rd.at != rd.end) {
        why = "realm record damaged (a value out of range)";
        return false;
    }
    out = std::move(r);
    return true;
}

bool WriteRealmRecord(const std::string& path) {
    // Written aside and renamed into place like the slot, so that a kill in
    // the middle leaves the old record or the new one, whole.
    const std::string bytes = EncodeRealmRecord(TheRealmRecord());
    std::string error;
    if (WriteFileSafely(path, bytes, error)) return true;
    WriteLog(2, "WriteRealmRecord", (path + ": " + error).c_str(), 0);
    return false;
}

RealmRead ReadRealmRecord(const std::string& path, std::string& why) {
    RealmRecordClear();
    // A record of a few centuries is well under this; anything bigger is not ours.
    constexpr uint64_t kMaxBytes = 8u << 20;
    const FileCheck check = CheckDataFile(path, kMaxBytes);
    if (check == FileCheck::kMissing) return RealmRead::kMissing;
    std::string bytes;
    if (check == FileCheck::kOk) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        bytes = s.str();
        if (!f) why = "realm record unreadable";
    } else {
        why = check == FileCheck::kTooLarge ? "realm record too large" : "realm record is not a file";
    }
    // A non-empty why counts as a failure here, so the caller must pass it in empty.
    if (!why.empty() || !DecodeRealmRecord(bytes, TheRealmRecord(), why)) {
        WriteLog(2, "ReadRealmRecord", (why + ": " + path).c_str(), 0);
        // Cleared before the reason is set, since clearing empties refused too.
        RealmRecordClear();
        TheRealmRecord().refused = why;
        return RealmRead::kDamaged;
    }
    return RealmRead::kOk;
}

}  // namespace kv
