#include "save.h"

#include <cstdio>
#include <cstring>

#include "data/chronicle.h"
#include "data/realm_record.h"
#include "data/period_info.h"
#include "data/save_check.h"
#include "toolkit/canvas.h"
#include "toolkit/gbk.h"
#include "toolkit/log.h"
#include "toolkit/name_tables.h"
#include "toolkit/screen_layout.h"
#include "toolkit/settings.h"
#include "toolkit/string_table.h"

namespace {

void CopyName(char (&slot)[kSlotNameSize], const char* text) {
    std::snprintf(slot, sizeof slot, "%s", text ? text : "");
}

// Reads a slot's file whole and checks it; the record changes only when it
// is sound.
SaveRead ReadSlot(int32_t slot, SaveRecord& record) {
    std::string problem;
    const SaveRead r = ReadSaveFile(SaveSlotPath(slot), record, kv::Config().version, ScenarioSaveLimits(), problem);
    if (r == SaveRead::kDamaged) WriteLog(2, "Save::Read", problem.c_str(), slot);
    return r;
}

}  // namespace

const char* DamagedSaveText() { return kv::G("存档已损坏！"); }

std::string SlotWords(int32_t slot) {
    char text[40];
    std::snprintf(text, sizeof text, "%s%d%s save%d.ssv", kv::G("第"), static_cast<int>(slot) + 1, kv::G("栏"),
                  static_cast<int>(slot));
    return text;
}

Save::Save() : record(std::make_unique<SaveRecord>()) {}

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
            int32_t ruler = 0, year = 0, period = 0;
            if (r == SaveRead::kOk) {
                ruler = scratch->playerRuler;
                year = scratch->year;
                period = scratch->period;
            } else if (r == SaveRead::kNewerVersion && !ReadSaveHeader(SaveSlotPath(s), ruler, year, period)) {
                ruler = year = 0;
            }
            slotRuler[s] = ruler;
            slotYear[s] = year;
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
    switch (ReadSlot(slot, *record)) {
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
    const bool ok = WriteSaveFile(SaveSlotPath(slot), *record, kv::Config().version);
    if (!ok) WriteLog(2, "Save::Write", "write failed", slot);
    // The campaign's chronicle goes beside the slot; the slot stands without it.
    if (ok) kv::WriteChronicle(kv::ChroniclePathBeside(SaveSlotPath(slot)));
    // So does the realm's record, for the chart.
    if (ok) kv::WriteRealmRecord(kv::RealmPathBeside(SaveSlotPath(slot)));
    return ok;
}

void Save::Show() {
    LogBegin("Save::Show");
    namespace lay = kv::layout;
    DrawPicture("Res\\save.sbp", 0, 0);
    for (int32_t s = 0; s < kSaveSlots; ++s) {
        const int y = lay::kSlotNameAt.y + lay::kSlotPitch * s;
        DrawBufferText(slotName[s], lay::kSlotNameAt.x, y, 50);
        if (slotRuler[s] != 0) {
            char year[16];
            std::snprintf(year, sizeof year, "%d", static_cast<int>(slotYear[s]));
            DrawBufferText(year, lay::kSlotYearX, y, 50);
        }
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
        cursor = cursor + 1 >= kSaveSlots ? 0 : cursor + 1;
        Show();
        return 3;
    }
    if (key == cfg.keyUp) {
        cursor = cursor - 1 < 0 ? kSaveSlots - 1 : cursor - 1;
        Show();
        return 3;
    }
    if (key == cfg.keyReturn) return cursor;
    if (key == cfg.keyEsc) return -1;
    return 3;
}
