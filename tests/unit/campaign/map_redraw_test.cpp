// The campaign map drawn from a cold picture cache, while pictures are being
// decoded and from the kept pictures: every pixel the same, in every style.
#include <vector>

#include "campaign_fixture.h"
#include "picture.h"

namespace {

class MapRedrawTest : public CampaignTest {
protected:
    MapRedrawTest() : CampaignTest(true) {}
    std::vector<uint32_t> Screen() const {
        const kv::Surface& b = kv::TheCanvas().back;
        return std::vector<uint32_t>(b.px.data(), b.px.data() + kv::kW * kv::kH);
    }
};

TEST_F(MapRedrawTest, KeptPicturesChangeNoPixel) {
    for (int style : {0, 1, 2}) {
        kv::Config().color = style;
        kv::ResetCanvas();
        map = std::make_unique<Who>();
        map->InitMap(1, 0);
        kv::DropPictureCache();
        map->Show(0);
        const std::vector<uint32_t> cold = Screen();
        for (int n = 1; n < 4; ++n) {
            map->Show(0);
            ASSERT_EQ(Screen(), cold) << "style " << style << ", drawing " << n + 1;
        }
        // A move and back: the same screen again.
        map->column += 1;
        map->Show(kv::Config().keyRight);
        map->column -= 1;
        map->Show(kv::Config().keyLeft);
        map->Show(-100);
        map->Show(0);
        kv::DropPictureCache();
        map->Show(0);
        const std::vector<uint32_t> again = Screen();
        map->Show(0);
        EXPECT_EQ(Screen(), again) << "style " << style;
        EXPECT_EQ(again, cold) << "style " << style << ": after a move and back";
    }
}

}  // namespace
