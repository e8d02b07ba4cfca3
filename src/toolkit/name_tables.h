// The fixed-slot name tables (general, treasure, skill and list city names)
// and the shared list buffer of the menus. Slot i holds line i of its file.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t kHeroNameSlots = 300;
constexpr int32_t kHeroNameSize = 10;
constexpr int32_t kGoodsNameSlots = 50;
constexpr int32_t kGoodsNameSize = 10;
constexpr int32_t kSkillNameSlots = 50;
constexpr int32_t kSkillNameSize = 5;
constexpr int32_t kCityNameSlots = 50;
constexpr int32_t kCityNameSize = 10;
constexpr int32_t kNameListRecords = 255;
constexpr int32_t kNameListSize = 20;

// Reloads the four tables for a period (0-based): general names from
// Res/Hero/heroname<period+1>.sss, then goods, skill and list city names. A
// table is not cleared first: slots past its file's end keep their names.
void InitSSS(int32_t period);

// A slot's name; an index outside the table is logged and gives "".
const char* HeroName(int32_t id);

// The names of generals who took a slot after the campaign began. They stand
// over the period's own names while that period's table is the one loaded,
// whatever other period a screen reloads for a moment.
void SetLaterHeroName(int32_t period, int32_t id, const char* gbk);
void ClearLaterHeroNames();
const char* GoodsName(int32_t index);
const char* SkillName(int32_t index);
const char* CityListName(int32_t index);

// Reads a list file into the shared buffer from record 0; later records keep
// their old content. Returns the number read (0 for a missing file).
int32_t ReadNameList(const std::string& path);
// Blanks all 255 records (a menu being set up).
void ClearNameList();
// Record i of the shared buffer; "" outside it (logged).
const char* NameListItem(int32_t index);

namespace kv {
// Fills slots of `size` bytes from a file, line i into slot i, stopping at
// the end, at `count` lines or at the first line longer than size - 1.
// Returns the lines stored.
int32_t LoadNameSlots(const std::string& path, char* slots, int32_t size, int32_t count);
}  // namespace kv
