// The glyph store's reader: any bytes as a stored file (sealed with the
// right checksum, so that the structure behind it is reached). What it
// takes in must write out and read back the same.
#include <cstdint>
#include <vector>

#include "platform/glyph_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    const uint64_t sum = plat::GlyphStoreChecksum(file.data(), file.size());
    for (int i = 0; i < 8; ++i) file.push_back(static_cast<uint8_t>(sum >> (8 * i)));
    plat::GlyphStore store(1, 2);
    if (!store.Parse(file.data(), file.size())) return 0;
    const std::vector<uint8_t> out = store.Serialise();
    plat::GlyphStore again(1, 2);
    if (!again.Parse(out.data(), out.size())) __builtin_trap();
    if (again.Serialise() != out) __builtin_trap();
    return 0;
}
