// The picture reader: any bytes as a .sbp file, then every copy the game
// makes of a picture (whole, clipped, the portrait cells).
#include "fuzz_root.h"
#include "toolkit/canvas.h"
#include "toolkit/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<plat::Platform> platform;
    if (!platform) {
        platform = plat::MakeHeadlessPlatform();
        kv::InitCanvas(platform.get());
    }
    const std::string path = kvfuzz::Root().Put("Res/fuzz.sbp", data, size);
    kv::Picture pic(path);
    if (!pic.ok()) return 0;
    const int w = pic.width(), h = pic.height();
    uint32_t row[800];
    for (int y = 0; y < h && y < 64; ++y) {
        pic.ReadRow(0, y, w < 800 ? w : 800, row);
        pic.Pixel(w - 1, y);
    }
    BlitRect(kv::SurfaceId::Back, -7, -3, 900, 700, &pic, 0, 0, kv::BlitMode::Copy);
    BlitRect(kv::SurfaceId::Back, 10, 10, 120, 120, &pic, 120, 240, kv::BlitMode::And);
    BlitRect(kv::SurfaceId::Back, 700, 500, 200, 200, &pic, w - 5, h - 5, kv::BlitMode::Or);
    return 0;
}
