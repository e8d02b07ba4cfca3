// A campaign map object in a private game root: either linked to the
// generated Res/ (whole campaigns) or empty for the few lines a test needs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bmp_fixture.h"
#include "data/map_cells.h"
#include "flow/who.h"
#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"

class CampaignTest : public ::testing::Test {
protected:
    explicit CampaignTest(bool withData = false) : root(withData) {}
    void SetUp() override {
        kvtest::StartAfresh(root);
        map = std::make_unique<Who>();
    }
    void Write(const std::string& rel, const std::string& text) { root.Write(rel, text); }
    // The map itself, as the campaign's keys reach it.
    GameMap& Map() { return *map; }
    uint32_t Back(int x, int y) const { return kv::TheCanvas().back.px[y * kv::kW + x]; }
    // A city of the given kind (GetCityPostion's answer) other than
    // `except`, or -1; and the cursor put on a city's cell.
    int32_t CityOfKind(int32_t kind, int32_t except = -1) {
        const CityCells cells = ReadCityCells();
        for (int32_t i = 0; i < cells.count; ++i)
            if (i != except && map->GetCityPostion(cells.column[i], cells.row[i]) == kind) return i;
        return -1;
    }
    // The screen holds the map as a redraw draws it now (and is redrawn).
    bool MapOnScreen() {
        const kv::PixelPlane shown = kv::TheCanvas().back.px;
        map->Show(0);
        return std::equal(shown.data(), shown.data() + kv::PixelPlane::kCount, kv::TheCanvas().back.px.data());
    }
    void CursorTo(int32_t city) {
        const CityCells cells = ReadCityCells();
        map->column = cells.column[city];
        map->row = cells.row[city];
    }

    kvtest::TempRoot root;
    std::unique_ptr<Who> map;
    const kv::Settings& k = kv::Config();
};

using kvtest::SolidBmp;
