// A campaign map object in a private game root: either linked to the
// generated Res/ (whole campaigns) or empty for the few lines a test needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bmp_fixture.h"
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

using kvtest::SolidBmp;
