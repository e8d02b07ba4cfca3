// A private game root with an empty Res/ that each test fills with the few
// lines it needs.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fresh_process.h"
#include "temp_root.h"
#include "toolkit/canvas.h"
#include "toolkit/paths.h"
#include "toolkit/profile.h"
#include "toolkit/settings.h"

class DataTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::StartAfresh(root); }
    void Write(const std::string& rel, const std::string& text) { root.Write(rel, text); }
    void CopyFixture(const std::string& name, const std::string& rel) {
        std::ifstream in(std::string(KV_DATA_FIXTURES) + "/" + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        root.Write(rel, s.str());
    }

    kvtest::TempRoot root{false};
};
