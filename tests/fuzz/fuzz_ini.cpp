// The settings reader and writer: any bytes as startup.ini and version.ini.
#include "fuzz_root.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& root = kvfuzz::Root();
    root.Put("Res/startup.ini", data, size);
    root.Put("Res/version.ini", data, size);
    kv::LoadSettings();
    const kv::Settings& s = kv::Config();
    if (s.title.size() > 254) __builtin_trap();
    kv::WindowTitle(s);
    // A write keeps the file readable and the value it set.
    const std::string ini = kv::StartupIniPath();
    if (kv::WriteProfileString(ini, "Startup", "Color", "2")) {
        if (kv::ProfileInt(ini, "Startup", "Color", -1) != 2) __builtin_trap();
    }
    return 0;
}
