#include "save_record.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "save_check.h"
#include "toolkit/log.h"
#include "toolkit/file_check.h"
#include "toolkit/paths.h"
#include "toolkit/safe_write.h"
#include "toolkit/text_tables.h"

namespace {

// Every value is followed by one blank; lines end with CR LF as the game's
// files always have.
class Writer {
public:
    void Value(int32_t v) {
        Number(v);
        out_ += ' ';
    }
    // A number with no blank after it (the header's last).
    void Number(int32_t v) {
        out_ += std::to_string(v);
        numbers_.push_back(v);
    }
    void EndLine() { out_ += "\r\n"; }
    std::string& text() { return out_; }
    const std::vector<int32_t>& numbers() const { return numbers_; }

private:
    std::string out_;
    std::vector<int32_t> numbers_;
};

template <typename Record, size_t N>
void Row(Writer& w, const Record& r, const std::array<FieldName<Record>, N>& fields, int32_t count) {
    for (int32_t i = 0; i < count; ++i) w.Value(r.*(fields[static_cast<size_t>(i)].member));
    w.EndLine();
}

// The record's stored fields, in file order: the field tables skip what is
// not stored.
int32_t HeroFieldIndex(int32_t k) { return k < 15 ? k : k + 1; }  // skips reserved15 (15); captive (19) is last
int32_t GoodsFieldIndex(int32_t k) { return k < 7 ? k : k + 1; }  // skips spare7

}  // namespace

int32_t SaveChecksum(const int32_t* numbers, size_t count) {
    // FNV-1a over each number's four bytes, low byte first.
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t v = static_cast<uint32_t>(numbers[i]);
        for (int b = 0; b < 4; ++b) {
            h ^= (v >> (8 * b)) & 0xFFu;
            h *= 16777619u;
        }
    }
    // Never small: when two numbers of a file run together, the checksum
    // moves into the task count's place, where the check refuses it.
    constexpr uint32_t kFloor = 1u << 24;
    return static_cast<int32_t>(kFloor + h % (0x80000000u - kFloor));
}

std::string SaveSlotPath(int32_t slot) {
    char name[40];
    std::snprintf(name, sizeof name, "Res\\Save\\save%d.ssv", static_cast<int>(slot));
    return kv::GamePath(name);
}

std::string FormatSave(const SaveRecord& r, int32_t version) {
    Writer w;
    w.Value(r.playerRuler);
    w.Value(r.year);
    w.Number(r.period);
    w.EndLine();
    for (const HeroRecord& h : r.heroes) {
        for (int32_t k = 0; k < kSaveHeroFields; ++k)
            w.Value(h.*(kHeroFields[static_cast<size_t>(HeroFieldIndex(k))].member));
        w.EndLine();
    }
    w.EndLine();
    for (const City& c : r.cities) Row(w, c, kCityFields, kSaveCityFields);
    w.EndLine();
    for (const GoodsRecord& g : r.goods) {
        for (int32_t k = 0; k < kSaveGoodsFields; ++k)
            w.Value(g.*(kGoodsFields[static_cast<size_t>(GoodsFieldIndex(k))].member));
        w.EndLine();
    }
    w.EndLine();
    for (const TaskRecord& t : r.tasks) {
        for (int32_t v : t.word) w.Value(v);
        w.EndLine();
    }
    w.EndLine();
    for (int32_t v : r.heroView) w.Value(v);
    w.EndLine();
    for (int32_t v : r.cityView) w.Value(v);
    w.EndLine();
    for (int32_t v : r.goodsView) w.Value(v);
    w.EndLine();
    for (int32_t v : r.campaign) w.Value(v);
    w.EndLine();
    for (int32_t v : {r.month, version, r.taskCount}) {
        w.Value(v);
        w.EndLine();
    }
    // The checksum of every number above, on a line of its own after them.
    w.Value(SaveChecksum(w.numbers().data(), w.numbers().size()));
    w.EndLine();
    return std::move(w.text());
}

bool WriteSaveFile(const std::string& path, const SaveRecord& record, int32_t version) {
    std::string error;
    return kv::WriteFileSafely(path, FormatSave(record, version), error);
}

std::string SaveTextStamp(std::string_view bytes) {
    // 64-bit FNV-1a: any change of the file, even one digit, gives another.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool ReadSaveHeader(const std::string& path, int32_t& ruler, int32_t& year, int32_t& period) {
    kv::IntReader in(path);
    if (!in.ok()) return false;
    int32_t r = 0, y = 0, p = 0;
    if (!in.Next(r)) return false;
    in.Next(y);
    in.Next(p);
    ruler = r;
    year = y;
    period = p;
    return true;
}

namespace {

// Hands out the numbers of a save in file order.
class Values {
public:
    explicit Values(const std::vector<int32_t>& v) : v_(v) {}
    int32_t Next() { return v_[at_++]; }

private:
    const std::vector<int32_t>& v_;
    size_t at_ = 0;
};

void Fill(Values& in, SaveRecord& r) {
    r.playerRuler = in.Next();
    r.year = in.Next();
    r.period = in.Next();
    for (HeroRecord& h : r.heroes)
        for (int32_t k = 0; k < kSaveHeroFields; ++k)
            h.*(kHeroFields[static_cast<size_t>(HeroFieldIndex(k))].member) = in.Next();
    for (City& c : r.cities)
        for (int32_t k = 0; k < kSaveCityFields; ++k) c.*(kCityFields[static_cast<size_t>(k)].member) = in.Next();
    for (GoodsRecord& g : r.goods)
        for (int32_t k = 0; k < kSaveGoodsFields; ++k)
            g.*(kGoodsFields[static_cast<size_t>(GoodsFieldIndex(k))].member) = in.Next();
    for (TaskRecord& t : r.tasks)
        for (int32_t& v : t.word) v = in.Next();
    for (int32_t& v : r.heroView) v = in.Next();
    for (int32_t& v : r.cityView) v = in.Next();
    for (int32_t& v : r.goodsView) v = in.Next();
    for (int32_t& v : r.campaign) v = in.Next();
    r.month = in.Next();
    in.Next();  // the version, looked at before
    r.taskCount = in.Next();
}

}  // namespace

SaveRead ReadSaveFile(const std::string& path, SaveRecord& record, int32_t programVersion, const SaveLimits& limits,
                      std::string& problem, int32_t* fileVersion) {
    kv::IntReader in(path);
    if (in.refused()) {
        problem = "not a regular file, or far too large";
        return SaveRead::kDamaged;
    }
    if (!in.ok()) {
        // A slot file that is there but cannot be read is no empty slot.
        if (!kv::PresentButUnreadable(path)) return SaveRead::kEmpty;
        problem = "cannot be read (a link to nothing, a loop of links, or no right to read)";
        return SaveRead::kDamaged;
    }
    // Every number first: the record changes only once the whole file has
    // been read and found sound. One more than a save with its checksum
    // holds is enough to tell a file that runs on.
    constexpr size_t kCount = kSaveValueCount, kWithChecksum = kCount + 1;
    std::vector<int32_t> values;
    values.reserve(kWithChecksum + 1);
    int32_t v = 0;
    while (values.size() <= kWithChecksum && in.Next(v)) values.push_back(v);
    if (values.empty() && in.AtEnd()) return SaveRead::kEmpty;
    if (!values.empty() && values[0] == 0) return SaveRead::kEmpty;  // ruler 0 marks an empty slot
    if (!in.AtEnd()) {
        problem = "line " + std::to_string(in.Line()) + ": not a number, or more than a save holds";
        return SaveRead::kDamaged;
    }
    if (values.size() != kCount && values.size() != kWithChecksum) {
        problem = std::to_string(values.size()) + " numbers of " + std::to_string(kWithChecksum);
        return SaveRead::kDamaged;
    }
    // Saves written before the checksum was kept still load.
    if (values.size() == kCount) {
        WriteLog(1, "ReadSaveFile", "a save without a checksum", 0);
    } else if (values[kCount] != SaveChecksum(values.data(), kCount)) {
        problem = "checksum " + std::to_string(values[kCount]) + " does not match the numbers";
        return SaveRead::kDamaged;
    }
    if (programVersion < values[kCount - 2]) {
        if (fileVersion) *fileVersion = values[kCount - 2];
        return SaveRead::kNewerVersion;
    }
    // The fields a save does not store keep what the record held.
    auto read = std::make_unique<SaveRecord>(record);
    Values numbers(values);
    Fill(numbers, *read);
    if (!CheckSaveRecord(*read, limits, problem)) return SaveRead::kDamaged;
    record = *read;
    return SaveRead::kOk;
}
