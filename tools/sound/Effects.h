// The game's sound effects, one function each. Every one renders a mono clip of exactly `frames`
// samples, its sounds placed so that they have died away before the end.
#pragma once

#include <cstddef>

#include "Sound.h"

namespace Glimora::Sound {

Sound ButtonTap(std::size_t frames);      // a soft click of the interface
Sound CoinChime(std::size_t frames);      // two bright bell strikes: a coin arrives
Sound AlreadyFound(std::size_t frames);   // a gentle low double blip: that word is known
Sound WordFound(std::size_t frames);      // a happy rising arpeggio
Sound LetterShuffle(std::size_t frames);  // a few soft filtered-noise flicks, like cards
Sound LetterConnect(std::size_t frames);  // a short pluck as a letter joins the swipe
Sound LevelFanfare(std::size_t frames);   // a cheerful fanfare for a solved level
Sound FireworkBurst(std::size_t frames);  // a rising whistle, a soft boom and a crackle
Sound BubblePop(std::size_t frames);      // a bubble popping
Sound WrongWord(std::size_t frames);      // two soft low falling notes: not a word

}  // namespace Glimora::Sound
