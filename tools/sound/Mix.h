// Putting voices into a clip, and the finishing touches: level, fades, loudness figures.
#pragma once

#include <cstddef>

#include "Reverb.h"
#include "Sound.h"

namespace Glimora::Sound {

// Adds `voice` times `gain` into one channel, starting at frame `start`. With Tail::Wrap what
// passes the end (or lies before the start) lands at the other end of the bus, as on repeat.
void MixInto(Signal& bus, const Signal& voice, std::ptrdiff_t start, float gain, Tail tail);

// The same into every channel of `bus`; on two channels `pan` (-1 left .. 1 right) places the
// voice with equal loudness at every position.
void MixInto(Sound& bus, const Signal& voice, std::ptrdiff_t start, float gain, float pan, Tail tail);

// Adds a whole clip of the same shape, times `gain`.
void MixInto(Sound& bus, const Sound& other, float gain);

// Scales the clip so that its highest peak sits at `peakDecibels` (below full scale).
void Normalise(Sound& sound, float peakDecibels);

// Scales the clip to an average loudness of `rmsDecibels`, or less where its peak would pass
// `peakCeilingDecibels`.
void NormaliseLoudness(Sound& sound, float rmsDecibels, float peakCeilingDecibels);

// Raised-cosine fades over the first and last seconds, so a one-shot clip starts and ends on silence.
void FadeEnds(Sound& sound, float fadeInSeconds, float fadeOutSeconds);

// Turns a loop so that it begins at its quietest point within the last `searchFrames` frames
// before the downbeat. A loop has no silent point, but starting near one keeps the very first
// play free of a click; being a turn of a seamless loop, it stays seamless.
void StartLoopQuietly(Sound& loop, std::size_t searchFrames);

float Peak(const Sound& sound);
float Rms(const Sound& sound);
float Decibels(float amplitude);

}  // namespace Glimora::Sound
