/*
 * Turns a SaveRecord into a text of decimal numbers and back. FormatSave and ReadSaveFile walk the
 * record in the same order with the same field counts, and no value carries a label, so a change
 * to one needs the same change in the other. WriteSaveFile puts the text on disk by way of a
 * second file, and ReadSaveHeader takes just the first three numbers.
 */
#include "save_record.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "paths.h"
#include "text_tables.h"

namespace {

// Every value is followed by one blank; lines end with CR LF as the game's
// files always have.
class Writer {
public:
    void Value(int32_t v) {
        out_ += std::to_string(v);
        out_ += ' ';
    }
    void EndLine() { out_ += "\r\n"; }
    std::string& text() { return out_; }

private:
    std::string out_;
};

// Fits records whose stored fields are the first count entries of their table; heroes and goods
// leave one out in the middle and use their own loops.
template <typename Record, size_t N>
void Row(Writer& w, const Record& r, const std::array<FieldName<Record>, N>& fields, int32_t count) {
    for (int32_t i = 0; i < count; ++i) w.Value(r.*(fields[static_cast<size_t>(i)].member));
    w.EndLine();
}

// The record's stored fields, in file order: the field tables skip what is
// not stored.
int32_t HeroFieldIndex(int32_t k) { return k < 15 ? k : k + 1; }  // skips reserved15 (15); captive (19) is last
// Position 6 stays 6 and 7 becomes 8. Writer and reader both go through this mapping, which keeps
// them in step.
int32_t GoodsFieldIndex(int32_t k) { return k < 7 ? k : k + 1; }  // skips spare7

}  // namespace

std::string SaveSlotPath(int32_t slot) {
    char name[40];
    std::snprintf(name, sizeof name, "Res\\Save\\save%d.ssv", static_cast<int>(slot));
    return kv::GamePath(name);
}

std::string FormatSave(const SaveRecord& r, int32_t version) {
    Writer w;
    w.Value(r.playerRuler);
    w.Value(r.year);
    w.text() += std::to_string(r.period);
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
    return std::move(w.text());
}

bool WriteSaveFile(const std::string& path, const SaveRecord& record, int32_t version) {
    const std::string text = FormatSave(record, version);
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // The stream buffers, so a failed write may show only after the flush; checking here keeps
        // the old save from being replaced by a cut-off one.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    // The stream is closed by now, and the old save stays in place until this rename. The
    // error_code form reports a failure instead of throwing.
    std::filesystem::rename(temp, path, ec);
    if (ec) std::remove(temp.c_str());
    return !ec;
}

bool ReadSaveHeader(const std::string& path, int32_t& ruler, int32_t& year, int32_t& period) {
    kv::IntReader in(path);
    if (!in.ok()) return false;
    int32_t r = 0, y = 0, p = 0;
    // Only the ruler has to be there. The caller's values are set together at the end, so a false
    // answer leaves them untouched.
    if (!in.Next(r)) return false;
    in.Next(y);
    in.Next(p);
    ruler = r;
    year = y;
    period = p;
    return true;
}

SaveRead ReadSaveFile(const std::string& path, SaveRecord& r, int32_t programVersion) {
    kv::IntReader in(path);
    int32_t ruler = 0;
    // A ruler number of 0 marks an empty slot; the record has not been touched yet.
    if (!in.ok() || !in.Next(ruler) || ruler == 0) return SaveRead::kEmpty;
    r.playerRuler = ruler;
    // A file that ends early keeps the rest of the record as it was: each
    // value is stored only when it was read.
    auto read = [&in](int32_t& v) {
        int32_t x = 0;
        if (in.Next(x)) v = x;
    };
    read(r.year);
    read(r.period);
    for (HeroRecord& h : r.heroes)
        for (int32_t k = 0; k < kSaveHeroFields; ++k)
            read(h.*(kHeroFields[static_cast<size_t>(HeroFieldIndex(k))].member));
    for (City& c : r.cities)
        for (int32_t k = 0; k < kSaveCityFields; ++k) read(c.*(kCityFields[static_cast<size_t>(k)].member));
    for (GoodsRecord& g : r.goods)
        for (int32_t k = 0; k < kSaveGoodsFields; ++k)
            read(g.*(kGoodsFields[static_cast<size_t>(GoodsFieldIndex(k))].member));
    for (TaskRecord& t : r.tasks)
        for (int32_t& v : t.word) read(v);
    for (int32_t& v : r.heroView) read(v);
    for (int32_t& v : r.cityView) read(v);
    for (int32_t& v : r.goodsView) read(v);
    for (int32_t& v : r.campaign) read(v);
    read(r.month);
    int32_t fileVersion = 0;
    // The version stands near the end, so on kNewerVersion the record already holds the file's
    // values up to the month. A program at 3 refuses a file at 4 and takes one at 3 or 2.
    if (in.Next(fileVersion) && programVersion < fileVersion) return SaveRead::kNewerVersion;
    read(r.taskCount);
    return SaveRead::kOk;
}
