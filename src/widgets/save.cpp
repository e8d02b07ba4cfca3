#include "save.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "data/chronicle.h"
#include "data/realm_record.h"
#include "data/period_info.h"
#include "data/save_check.h"
#include "toolkit/canvas.h"
#include "toolkit/file_check.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/safe_write.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/sound.h"
#include "toolkit/string_table.h"

namespace {

void CopyName(char (&slot)[kSlotNameSize], const char* text) {
    std::snprintf(slot, sizeof slot, "%s", text ? text : "");
}

// Reads a slot's file whole and checks it; the record changes only when it
// is sound.
SaveRead ReadSlot(int32_t slot, SaveRecord& record, int32_t* fileVersion = nullptr) {
    std::string problem;
    const SaveRead r =
        ReadSaveFile(SaveSlotPath(slot), record, kv::Config().version, ScenarioSaveLimits(), problem, fileVersion);
    if (r == SaveRead::kDamaged) WriteLog(2, "Save::Read", problem.c_str(), slot);
    return r;
}

}  // namespace

const char* DamagedSaveText() { return kv::G("存档已损坏！"); }

std::string NewerSaveWords(int32_t saveVersion) {
    // In the form the window's title gives the game's own version.
    char text[40];
    std::snprintf(text, sizeof text, "%s ver%d.%02d", kv::G("存档"), static_cast<int>((saveVersion % 1000) / 100),
                  static_cast<int>(saveVersion % 100));
    return text;
}

std::string SlotWords(int32_t slot) {
    char text[40];
    std::snprintf(text, sizeof text, "%s%d%s save%d.ssv", kv::G("第"), static_cast<int>(slot) + 1, kv::G("栏"),
                  static_cast<int>(slot));
    return text;
}

Save::Save() : record(std::make_unique<SaveRecord>()) {}

namespace {
// When a slot's file was written, as the slot screen shows it.
void SavedAt(const std::string& path, char (&out)[16]) {
    out[0] = '\0';
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    const time_t t = st.st_mtime;
    struct tm tm {};
    if (!localtime_r(&t, &tm)) return;
    std::strftime(out, sizeof out, "%m-%d %H:%M", &tm);
}
}  // namespace

void Save::Init(int32_t ruler, int32_t year) {
    LogBegin("Save::Init", ruler);
    slotRuler[0] = ruler;
    slotYear[0] = year;
    cursor = 0;
}

int32_t Save::Read(int32_t slot) {
    LogBegin("Save::Read", slot);
    if (slot == -1) {
        // The slot list: each file's ruler by the names of that file's period,
        // then the running campaign's names again.
        // Each file is read whole and checked, so that a damaged one is shown
        // as such and not as a slot to load.
        const int32_t kept = record->period;
        auto scratch = std::make_unique<SaveRecord>();
        for (int32_t s = 0; s < kSaveSlots; ++s) {
            const SaveRead r = ReadSlot(s, *scratch);
            slotDamaged[s] = r == SaveRead::kDamaged ? 1 : 0;
            int32_t ruler = 0, year = 0, period = 0, month = 0;
            if (r == SaveRead::kOk) {
                ruler = scratch->playerRuler;
                year = scratch->year;
                month = scratch->month;
                period = scratch->period;
            } else if (r == SaveRead::kNewerVersion && !ReadSaveHeader(SaveSlotPath(s), ruler, year, period)) {
                ruler = year = 0;
            }
            slotRuler[s] = ruler;
            slotYear[s] = year;
            slotMonth[s] = month;
            SavedAt(SaveSlotPath(s), slotSaved[s]);
            if (ruler > 0 && period >= 0 && period < kPeriodSlots) {
                InitSSS(period);
                CopyName(slotName[s], HeroName(ruler - 1));
            }
        }
        record->period = kept;
        InitSSS(kept);
        for (int32_t s = 0; s < kSaveSlots; ++s) {
            if (slotDamaged[s])
                CopyName(slotName[s], DamagedSaveText());
            else if (slotRuler[s] <= 0)
                CopyName(slotName[s], LookupString("ATRR_STR70"));
        }
        return 0;
    }
    if (slot < 0 || slot >= kSaveSlots) return -1;
    switch (ReadSlot(slot, *record, &newerVersion)) {
        case SaveRead::kEmpty: return -1;
        case SaveRead::kNewerVersion: return -2;
        case SaveRead::kDamaged: return kSaveDamaged;
        case SaveRead::kOk: break;
    }
    InitSSS(record->period);
    return 0;
}

bool Save::Write(int32_t slot) {
    LogBegin("Save::Write", slot);
    if ((slot < 0 || slot >= kSaveSlots) && slot != kEmergencySlot) {
        OverflowCheck("save", __LINE__, kSaveSlots, slot);
        return false;
    }
    if (kv::ReadOnlyRun()) {
        WriteLog(2, "Save::Write", "read-only run: nothing written", slot);
        return false;
    }
    const std::string text = FormatSave(*record, kv::Config().version);
    const std::string chronicle = kv::ChronicleText(SaveTextStamp(text));
    std::string error;
    const bool ok = WriteSlotFiles(SaveSlotPath(slot), text, &chronicle, error);
    if (!ok) WriteLog(2, "Save::Write", error.c_str(), slot);
    // The realm's record goes beside the slot too, for the chart.
    if (ok) kv::WriteRealmRecord(kv::RealmPathBeside(SaveSlotPath(slot)));
    return ok;
}

bool WriteSlotFiles(const std::string& savePath, const std::string& saveText, const std::string* chronicleText,
                    std::string& error) {
    // Both files are written aside and flushed before either is renamed;
    // then the chronicle goes first and the save last. Whatever step fails
    // or is cut short, the save in place is the old one or the new one, and
    // a chronicle beside it that is not its own names another save.
    kv::StagedFile chronicle, save;
    const std::string chroniclePath = kv::ChroniclePathBeside(savePath);
    if (chronicleText && !kv::StageFile(chroniclePath, *chronicleText, chronicle, error)) return false;
    if (!kv::StageFile(savePath, saveText, save, error)) {
        kv::DiscardStaged(chronicle);
        return false;
    }
    if (chronicleText && !kv::CommitStaged(chronicle, error)) {
        kv::DiscardStaged(save);
        return false;
    }
    return kv::CommitStaged(save, error);
}

SaveRead CheckSaveFile(const std::string& path, std::string& problem) {
    auto scratch = std::make_unique<SaveRecord>();
    return ReadSaveFile(path, *scratch, kv::Config().version, ScenarioSaveLimits(), problem);
}

namespace {

// The bytes of a save file as it lies on disk; false when it cannot be read.
bool SaveBytes(const std::string& path, std::string& bytes) {
    if (kv::CheckDataFile(path) != kv::FileCheck::kOk) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return !in.bad();
}

}  // namespace

bool LoadSlotChronicle(int32_t slot, int32_t year, int32_t month) {
    LogBegin("LoadSlotChronicle", slot);
    const std::string savePath = SaveSlotPath(slot), path = kv::ChroniclePathBeside(savePath);
    std::string stamp, bytes;
    switch (kv::ReadChronicleHeader(path, stamp)) {
        case kv::ChronicleHeader::kMissing: kv::ChronicleClear(); return true;
        case kv::ChronicleHeader::kUnstamped:
            // Written before chronicles named their save: taken on trust.
            WriteLog(1, "LoadSlotChronicle", "a chronicle that names no save, read as it is", slot);
            return kv::ReadChronicle(path);
        case kv::ChronicleHeader::kStamped:
            if (SaveBytes(savePath, bytes) && SaveTextStamp(bytes) == stamp) return kv::ReadChronicle(path);
            break;
        case kv::ChronicleHeader::kNotAChronicle: break;
    }
    // Another save's chronicle (the save was replaced and its own chronicle
    // never came), or no chronicle at all: the campaign starts a fresh one
    // and says why in its first line. The file stays as it is.
    WriteLog(2, "LoadSlotChronicle", "the chronicle beside the save is not its own; not read", slot);
    kv::ChronicleClear();
    kv::ChronicleAdd(year, month, kv::G("此存档旁的战役纪事不属于这个存档，未载入。"));
    return false;
}

void Save::Show() {
    LogBegin("Save::Show");
    namespace lay = kv::layout;
    DrawPicture("Res\\save.sbp", 0, 0);
    for (int32_t s = 0; s < kSaveSlots; ++s) {
        const int y = lay::kSlotNameAt.y + lay::kSlotPitch * s;
        DrawBufferText(slotName[s], lay::kSlotNameAt.x, y, 50);
        if (slotRuler[s] != 0) {
            // The date of the campaign, and under it when it was saved.
            char date[32];
            if (slotMonth[s] >= 1 && slotMonth[s] <= 12)
                std::snprintf(date, sizeof date, "%d%s%d%s", static_cast<int>(slotYear[s]), kv::G("年"),
                              static_cast<int>(slotMonth[s]), kv::G("月"));
            else
                std::snprintf(date, sizeof date, "%d%s", static_cast<int>(slotYear[s]), kv::G("年"));
            DrawBufferText(date, lay::kSlotYearX, y, lay::kSlotDateText);
            DrawBufferText(slotSaved[s], lay::kSlotYearX, y + lay::kSlotSavedDy, lay::kSlotSavedText);
        }
        if (s == realTimeSlot)
            DrawBufferText(kv::G("实时存档"), lay::kSlotRealTimeX, y + lay::kSlotSavedDy, lay::kSlotSavedText);
    }
    const lay::Rect& row = lay::kSlotRow;
    BlitRect(kv::SurfaceId::Back, row.x, row.y + lay::kSlotPitch * cursor, row.w, row.h, nullptr, 0, 0,
             kv::BlitMode::Invert);
    RequestRepaint();
}

int32_t Save::KeyDown(int32_t key) {
    LogBegin("Save::KeyDown", key);
    const auto& cfg = kv::Config();
    if (key == cfg.keyDown) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        cursor = cursor + 1 >= kSaveSlots ? 0 : cursor + 1;
        Show();
        return 3;
    }
    if (key == cfg.keyUp) {
        kv::PlayEffect(kv::SoundCue::MenuMove);
        cursor = cursor - 1 < 0 ? kSaveSlots - 1 : cursor - 1;
        Show();
        return 3;
    }
    if (key == cfg.keyReturn) return kv::Sounding(kv::SoundCue::Confirm, cursor);
    if (key == cfg.keyEsc) return kv::Sounding(kv::SoundCue::Back, -1);
    return 3;
}
