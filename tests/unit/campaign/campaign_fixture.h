// A campaign map object in a private game root: either linked to the
// generated Res/ (whole campaigns) or empty for the few lines a test needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas.h"
#include "flow/who.h"
#include "paths.h"
#include "settings.h"
#include "temp_root.h"

class CampaignTest : public ::testing::Test {
protected:
    explicit CampaignTest(bool withData = false) : root(withData) {}
    void SetUp() override {
        kv::SetBaseFolder(root.path());
        kv::Config() = kv::Settings{};
        kv::ResetCanvas();
        map = std::make_unique<Who>();
    }
    void Write(const std::string& rel, const std::string& text) { root.Write(rel, text); }
    // The map itself, as the campaign's keys reach it.
    GameMap& Map() { return *map; }
    uint32_t Back(int x, int y) const { return kv::TheCanvas().back.px[y * kv::kW + x]; }

    kvtest::TempRoot root;
    std::unique_ptr<Who> map;
    const kv::Settings& k = kv::Config();
};

// Writes a 24-bit BMP of one colour.
inline std::string SolidBmp(int w, int h, uint32_t rgb) {
    const int row = (w * 3 + 3) & ~3;
    std::string b(54 + static_cast<size_t>(row) * h, '\0');
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B', b[1] = 'M';
    put(2, static_cast<uint32_t>(b.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(w), 4);
    put(22, static_cast<uint32_t>(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(54 + static_cast<size_t>(y) * row + x * 3, rgb, 3);
    return b;
}
