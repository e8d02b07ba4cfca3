// The chronicle reader: any bytes as a slot's chronicle. Whatever it keeps
// is within the chronicle's limits, and writes back as a file that reads the
// same again.
#include "data/chronicle.h"
#include "fuzz_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& root = kvfuzz::Root();
    const std::string path = root.Put("Res/Save/save0.chr", data, size);
    kv::ReadChronicle(path);
    const auto entries = kv::TheChronicle().entries;
    if (entries.size() > kv::Chronicle::kMaxEntries) __builtin_trap();
    for (const kv::ChronicleEntry& e : entries)
        if (e.month < 1 || e.month > 12 || e.text.empty() || e.text.size() > kv::Chronicle::kMaxLineBytes)
            __builtin_trap();
    const std::string again = root.path() + "/Res/Save/save1.chr";
    if (!kv::WriteChronicle(again)) return 0;
    kv::ReadChronicle(again);
    const auto& reread = kv::TheChronicle().entries;
    if (reread.size() != entries.size()) __builtin_trap();
    for (size_t i = 0; i < entries.size(); ++i)
        if (reread[i].year != entries[i].year || reread[i].month != entries[i].month ||
            reread[i].text != entries[i].text)
            __builtin_trap();
    return 0;
}
