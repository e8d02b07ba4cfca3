// Game controllers through SDL's own virtual ones: two at once, each press
// told apart; a held direction repeats like a held arrow key, and stops when
// let go or when its pad is pulled out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_pads.h"

namespace {

class PadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        pads = std::make_unique<plat::Pads>();
        pads->Init();
        a = Attach();
        b = Attach();
        Pump();
        got.clear();
    }
    void TearDown() override {
        for (SDL_Joystick* j : {a, b})
            if (j) SDL_JoystickClose(j);
        pads.reset();
        SDL_Quit();
    }
    SDL_Joystick* Attach() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        return index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    void Pump() {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            plat::Event out;
            if (pads->Take(ev, out, now) && out.type == plat::Event::Type::PadButton) got.push_back(out);
        }
    }
    int Id(SDL_Joystick* j) const { return static_cast<int>(SDL_JoystickInstanceID(j)); }

    std::unique_ptr<plat::Pads> pads;
    SDL_Joystick *a = nullptr, *b = nullptr;
    std::vector<plat::Event> got;
    Uint32 now = 1000;
};

TEST_F(PadsTest, TwoPadsAtOnceEachPressToldApart) {
    ASSERT_TRUE(a && b);
    EXPECT_EQ(pads->Connected(), 2);
    SDL_JoystickSetVirtualButton(a, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(b, SDL_CONTROLLER_BUTTON_START, 1);
    Pump();
    ASSERT_EQ(got.size(), 2u);
    // Both in the same turn of the queue: in either order, each with its pad.
    if (got[0].key != plat::pad::A) std::swap(got[0], got[1]);
    EXPECT_EQ(got[0].key, plat::pad::A);
    EXPECT_EQ(got[0].x, Id(a));
    EXPECT_EQ(got[1].key, plat::pad::Start);
    EXPECT_EQ(got[1].x, Id(b));
    EXPECT_NE(Id(a), Id(b));
    // Buttons other than directions do not repeat.
    plat::Event out;
    EXPECT_FALSE(pads->Repeat(out, now + 5000));
    EXPECT_EQ(pads->NextRepeatIn(now), -1);
}

TEST_F(PadsTest, HeldDirectionsRepeatUntilLetGoOrPulledOut) {
    ASSERT_TRUE(a && b);
    // The stick past its threshold is a press of Right; near the middle no
    // longer, and in between it keeps what it was.
    SDL_JoystickSetVirtualAxis(a, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].key, plat::pad::Right);
    plat::Event out;
    EXPECT_FALSE(pads->Repeat(out, now + plat::Pads::kRepeatDelayMs - 1));
    EXPECT_EQ(pads->NextRepeatIn(now), static_cast<int>(plat::Pads::kRepeatDelayMs));
    ASSERT_TRUE(pads->Repeat(out, now + plat::Pads::kRepeatDelayMs));
    EXPECT_EQ(out.key, plat::pad::Right);
    EXPECT_FALSE(pads->Repeat(out, now + plat::Pads::kRepeatDelayMs + 1));
    EXPECT_TRUE(pads->Repeat(out, now + plat::Pads::kRepeatDelayMs + plat::Pads::kRepeatEveryMs));
    SDL_JoystickSetVirtualAxis(a, SDL_CONTROLLER_AXIS_LEFTX, 12000);
    Pump();
    EXPECT_NE(pads->NextRepeatIn(now), -1) << "still held: between the two thresholds";
    SDL_JoystickSetVirtualAxis(a, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Pump();
    EXPECT_EQ(pads->NextRepeatIn(now), -1);
    // Up on the other axis.
    got.clear();
    SDL_JoystickSetVirtualAxis(a, SDL_CONTROLLER_AXIS_LEFTY, -32000);
    Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].key, plat::pad::Up);
    SDL_JoystickSetVirtualAxis(a, SDL_CONTROLLER_AXIS_LEFTY, 0);
    Pump();
    // The second pad's d-pad held, then the pad pulled out: no more moves.
    got.clear();
    SDL_JoystickSetVirtualButton(b, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
    Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].key, plat::pad::Down);
    EXPECT_NE(pads->NextRepeatIn(now), -1);
    const SDL_JoystickID gone = SDL_JoystickInstanceID(b);
    SDL_JoystickClose(b);
    b = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == gone) SDL_JoystickDetachVirtual(i);
    Pump();
    EXPECT_EQ(pads->Connected(), 1);
    EXPECT_EQ(pads->NextRepeatIn(now), -1);
    EXPECT_FALSE(pads->Repeat(out, now + 10000));
}

}  // namespace
