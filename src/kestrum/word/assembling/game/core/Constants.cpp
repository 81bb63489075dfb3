/*
 * Defines the banner list and the theme table, and looks up a level's theme in that table. A stage
 * is listed with either one theme for all its levels or one per level index, and ThemeFor tells
 * the two apart by the length of the list alone. Both tables are built during static
 * initialisation, so static objects in other source files must not rely on them while they are
 * being constructed.
 */
#include "kestrum/word/assembling/game/core/Constants.h"

namespace Kestrum::Word::Assembling {

namespace {

// Keeps the table rows short: the first two arguments form the board's background and font pair,
// the last two the pins' pair.
Assembling::BoardPinsData Theme(const char* boardBg, const char* boardFont, const char* pinBg, const char* pinFont) {
    return {LetterSpriteData(boardBg, boardFont), LetterSpriteData(pinBg, pinFont)};
}

}  // namespace

// The array size is part of the type and is repeated in the class declaration, so adding a banner
// means raising the number in both places; a tenth entry alone does not compile.
const std::array<IdentityData, 9> Constants::BannerData = {
    IdentityData("amazing", "Amazing"),     IdentityData("fantastic", "Fantastic"), IdentityData("greatjob", "Great Job"),
    IdentityData("keepitup", "Keep It Up"), IdentityData("marvelous", "Marvelous"), IdentityData("super", "Super"),
    IdentityData("superb", "Superb"),       IdentityData("terrific", "Terrific"),   IdentityData("wow", "Wow"),
};

// Order matters only inside a stage's list, where the place of a theme is its level index. Giving
// a one-theme stage a second theme switches it to lookup by index, and its levels from 2 on would
// then have no theme.
const std::unordered_map<std::string, std::vector<BoardPinsData>> Constants::BoardPinsData = {
    {"mini_new_york", {Theme("gold", "font3", "pin_yellow", "font1")}},
    {"mini_los_angeles", {Theme("gray", "font4", "pin_red", "font1")}},
    {"mini_florida", {Theme("sand", "font3", "pin_orange", "font1")}},
    {"new_york", {Theme("gold", "font3", "pin_yellow", "font1")}},
    {"los_angeles", {Theme("gray", "font4", "pin_red", "font1")}},
    {"florida", {Theme("sand", "font3", "pin_orange", "font1")}},
    {"hawaii", {Theme("white", "font2", "pin_red", "font1")}},
    // Spelled so in the level content too: a stage finds its theme only under this identifier.
    {"san_fransisco", {Theme("gold", "font3", "pin_yellow", "font1")}},
    {"chicago", {Theme("toast", "font3", "pin_pink", "font1")}},
    {"dc", {Theme("wood", "font3", "pin_red", "font1")}},
    {"orange", {Theme("sand", "font3", "pin_orange", "font1")}},
    {"san_diego", {Theme("sand", "font3", "pin_orange", "font1")}},
    {"pennsylvania", {Theme("wood", "font3", "pin_red", "font1")}},
    {"georgia", {Theme("wood", "font3", "pin_red", "font1")}},
    {"colorado", {Theme("wood", "font3", "pin_red", "font1")}},
    {"las_vegas", {Theme("gold", "font3", "pin_yellow", "font1")}},
    {"seattle", {Theme("wood", "font3", "pin_red", "font1")}},
    {"mass", {Theme("wood", "font3", "pin_red", "font1")}},
    {"tourist_spots",
     {
         Theme("gold", "font3", "pin_yellow", "font1"),   // 0
         Theme("white", "font2", "pin_red", "font1"),     // 1
         Theme("gray", "font4", "pin_red", "font1"),      // 2
         Theme("gold", "font3", "pin_yellow", "font1"),   // 3
         Theme("sand", "font3", "pin_orange", "font1"),   // 4
         Theme("toast", "font3", "pin_pink", "font1"),    // 5
         Theme("gold", "font3", "pin_yellow", "font1"),   // 6
         Theme("sand", "font3", "pin_orange", "font1"),   // 7
         Theme("wood", "font3", "pin_red", "font1"),      // 8
         Theme("wood", "font3", "pin_red", "font1"),      // 9
         Theme("gold", "font3", "pin_yellow", "font1"),   // 10
         Theme("white", "font2", "pin_red", "font1"),     // 11
     }},
};

// The pointer leads into the constant table, so callers must not delete it.
const Assembling::BoardPinsData* Constants::ThemeFor(const std::string& stageId, int levelIdx) {
    const auto it = BoardPinsData.find(stageId);
    // A stage listed with no themes is treated like an unknown one, which keeps themes[0] below
    // within bounds.
    if (it == BoardPinsData.end() || it->second.empty()) return nullptr;
    const auto& themes = it->second;
    // The index is ignored here: "hawaii" gives its one theme for level 0, 7 or even -1.
    if (themes.size() < 2) return &themes[0];
    // "tourist_spots" has twelve themes, so level 11 gets the last one, while 12 and -1 give
    // nullptr.
    if (levelIdx < 0 || static_cast<std::size_t>(levelIdx) >= themes.size()) return nullptr;
    return &themes[static_cast<std::size_t>(levelIdx)];
}

}  // namespace Kestrum::Word::Assembling
