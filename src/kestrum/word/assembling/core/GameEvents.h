// Messages of the game scene's messenger.
#pragma once

#include <string>
#include <vector>

#include "kestrum/word/assembling/core/GameData.h"

namespace Kestrum::Word::Assembling {

// Letters of a puzzle word are shown; Revealed is a snapshot of the word's list.
struct RevealedWordEv {
    std::string Word;
    std::vector<int> Revealed;

    RevealedWordEv(std::string word, std::vector<int> revealed) : Word(std::move(word)), Revealed(std::move(revealed)) {}
    explicit RevealedWordEv(const WordData& data) : Word(data.Word), Revealed(data.Revealed) {}
};

// A puzzle word that was already complete was formed again.
struct CompletedWordEv {
    std::string Word;
    explicit CompletedWordEv(std::string word) : Word(std::move(word)) {}
};

// A new extra word was found.
struct ExtraWordNewEv {
    std::string Word;
    explicit ExtraWordNewEv(std::string word) : Word(std::move(word)) {}
};

// An extra word found before in this sub-level was formed again.
struct ExtraWordExistEv {
    std::string Word;
    explicit ExtraWordExistEv(std::string word) : Word(std::move(word)) {}
};

// The sub-level is solved and Count extra words were paid out, one coin each.
struct ExtraWordEndEv {
    int Count;
    explicit ExtraWordEndEv(int count) : Count(count) {}
};

struct CoinsUpdatedEv {
    RangeData Value;
    explicit CoinsUpdatedEv(RangeData value) : Value(value) {}
};

// The sub-level is complete: its star, the coins before and after the reward, the praise banner.
struct EndingEv {
    EndingStarData Star;
    RangeData Coins;
    IdentityData BannerId;
    EndingEv(EndingStarData star, RangeData coins, IdentityData bannerId)
        : Star(star), Coins(coins), BannerId(std::move(bannerId)) {}
};

}  // namespace Kestrum::Word::Assembling
