// The word game's identifiers, coin amounts, banner words, board themes and build settings.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "kestrum/word/assembling/core/ContentData.h"
#include "kestrum/word/assembling/core/GameData.h"

#ifndef GLIMORA_DEBUG_MODE
#define GLIMORA_DEBUG_MODE 0
#endif
#ifndef GLIMORA_AMAZON
#define GLIMORA_AMAZON 0
#endif

namespace Kestrum::Word::Assembling {

class Constants {
public:
    // Build settings.
    // Start-up unlocks every puzzle up to stage 18, no stage bonus, no stars on the ending screen.
    static constexpr bool IsDebugMode = GLIMORA_DEBUG_MODE != 0;
    // The variant for the Amazon app store instead of Google Play.
    static constexpr bool IsAmazon = GLIMORA_AMAZON != 0;

    // Identifiers.
    static constexpr const char* WordDictionaryId = "dictionary_en";
    static constexpr const char* NoneSpriteGroupId = "none";
    static constexpr const char* BannerSpriteGroupId = "banner";
    static constexpr const char* SavedFileName = "wadata.txt";
    static constexpr const char* SceneGameId = "Game";
    static constexpr const char* SceneMenuId = "Menu";
    static constexpr const char* ScreenMenuMain = "main";
    static constexpr const char* ScreenMenuSelectMode = "selectmode";
    static constexpr const char* ScreenGameMain = "main";
    static constexpr const char* ScreenGameEnd = "ending";
    static constexpr const char* ScreenGameBonus = "bonus";
    static constexpr const char* ScreenGameAds = "ads";

    // Coin amounts.
    static constexpr int CoinsBonus = 10;
    static constexpr int CoinsHasCompleteDivider = 10;
    static constexpr int CoinsInitial = 0;
    // The most coins a player holds: what the coin counter shows in its space, and some thirty
    // times what solving every puzzle with every extra word pays. Coins never go below 0.
    static constexpr int CoinsMax = 999999;
    // The balance after a change, held between 0 and CoinsMax.
    static constexpr int CoinsAfter(int coins, int change) {
        const long long after = static_cast<long long>(coins) + change;
        return static_cast<int>(after < 0 ? 0 : after > CoinsMax ? CoinsMax : after);
    }

    // Sound effect names.
    static constexpr const char* SfxCling = "cling";
    static constexpr const char* SfxWordRevealed = "correct";
    static constexpr const char* SfxShuffleLetters = "shuffle";
    static constexpr const char* SfxButton = "button";
    static constexpr const char* SfxWordCompleted = "exist";
    static constexpr const char* SfxEnding = "ending";
    static constexpr const char* SfxFireworks = "fireworks";
    static constexpr const char* SfxWrongWord = "wrong";

    // The praise banners: Id is the sprite in the "banner" group, Name the banner's text.
    static const std::array<IdentityData, 9> BannerData;

    // The themes per stage identifier: one for every level, or one per level index.
    static const std::unordered_map<std::string, std::vector<Assembling::BoardPinsData>> BoardPinsData;

    // The theme of a level: the stage's only theme, or the one at the level's index when the stage
    // has several; nullptr when the stage has no theme or the index is beyond its themes.
    static const Assembling::BoardPinsData* ThemeFor(const std::string& stageId, int levelIdx);
};

}  // namespace Kestrum::Word::Assembling
