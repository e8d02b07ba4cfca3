// The screenshot key: a PNG of what the window shows, named by the moment it
// was taken, in Res/Shots/ of the folder the game writes into.
#pragma once

#include <ctime>
#include <string>

namespace kv {

constexpr int kKeyScreenshot = 123;  // F12, not configurable

// "Res/Shots/<yyyymmdd-hhmmss>.png" for a moment; a second shot within the
// same second gets "-2", "-3", ... so none is overwritten.
std::string ScreenshotPath(const std::tm& when);

// Writes the window's picture and says where in a one-line notice. Returns
// the path written, or empty when it could not be written (also said).
std::string TakeScreenshot();

}  // namespace kv
