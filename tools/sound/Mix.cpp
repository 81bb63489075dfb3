/*
 * Sums voices into a bus and then sets the level and the ends of the result. Mixing adds in place
 * without limiting, so a busy bus can pass full scale until one of the normalising functions
 * scales it. Those measure the whole clip first and apply one factor to every channel, which keeps
 * the stereo balance. Level figures are linear amplitudes inside and decibels only at the
 * interface.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>

namespace Glimora::Sound {

namespace {
constexpr float kPi = 3.14159265358979f;
}

void MixInto(Signal& bus, const Signal& voice, std::ptrdiff_t start, float gain, Tail tail) {
    const auto length = static_cast<std::ptrdiff_t>(bus.size());
    if (length == 0) return;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        std::ptrdiff_t at = start + static_cast<std::ptrdiff_t>(i);
        // In C++ the remainder of a negative number is negative, hence the second step: with
        // length 10, -3 gives -3, then 7. A voice longer than the bus goes round again and adds
        // onto itself.
        if (tail == Tail::Wrap)
            at = ((at % length) + length) % length;
        else if (at < 0 || at >= length)
            continue;
        bus[static_cast<std::size_t>(at)] += voice[i] * gain;
    }
}

void MixInto(Sound& bus, const Signal& voice, std::ptrdiff_t start, float gain, float pan, Tail tail) {
    if (bus.ChannelCount() != 2) {
        for (Signal& channel : bus.channels) MixInto(channel, voice, start, gain, tail);
        return;
    }
    // Maps pan -1, 0, 1 to angles 0, pi/4, pi/2. The squares of cosine and sine add up to one,
    // which keeps the power constant.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1.f) * kPi / 4;
    // Equal power: centre gives each side 0.707, so a voice sounds as loud wherever it sits.
    MixInto(bus.channels[0], voice, start, gain * std::cos(angle), tail);
    MixInto(bus.channels[1], voice, start, gain * std::sin(angle), tail);
}

void MixInto(Sound& bus, const Sound& other, float gain) {
    const std::size_t channels = std::min(bus.channels.size(), other.channels.size());
    for (std::size_t c = 0; c < channels; ++c) {
        const std::size_t frames = std::min(bus.channels[c].size(), other.channels[c].size());
        for (std::size_t i = 0; i < frames; ++i) bus.channels[c][i] += other.channels[c][i] * gain;
    }
}

void Normalise(Sound& sound, float peakDecibels) {
    const float peak = Peak(sound);
    // A silent or empty clip has no peak to divide by and stays as it is.
    if (peak <= 0) return;
    const float scale = std::pow(10.f, peakDecibels / 20.f) / peak;
    for (Signal& channel : sound.channels)
        for (float& sample : channel) sample *= scale;
}

void NormaliseLoudness(Sound& sound, float rmsDecibels, float peakCeilingDecibels) {
    const float rms = Rms(sound), peak = Peak(sound);
    if (rms <= 0 || peak <= 0) return;
    // The smaller factor wins. With rms 0.1, peak 0.8, a target of -14 and a ceiling of -1,
    // loudness asks for about 2.0 but the peak allows only 1.11.
    const float scale =
        std::min(std::pow(10.f, rmsDecibels / 20.f) / rms, std::pow(10.f, peakCeilingDecibels / 20.f) / peak);
    for (Signal& channel : sound.channels)
        for (float& sample : channel) sample *= scale;
}

void FadeEnds(Sound& sound, float fadeInSeconds, float fadeOutSeconds) {
    const std::size_t frames = sound.Frames();
    const std::size_t in = std::min(FramesFor(fadeInSeconds), frames);
    // Both fades are cut to the clip's length; where they overlap, their gains multiply.
    const std::size_t out = std::min(FramesFor(fadeOutSeconds), frames);
    for (Signal& channel : sound.channels) {
        // The gain reaches exactly zero on the outermost samples.
        for (std::size_t i = 0; i < in; ++i)
            channel[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in));
        for (std::size_t i = 0; i < out; ++i)
            channel[frames - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(out));
    }
}

void StartLoopQuietly(Sound& loop, std::size_t searchFrames) {
    const std::size_t frames = loop.Frames();
    if (frames == 0) return;
    auto loudness = [&](std::size_t at) {
        float level = 0;
        // The loudest channel counts, so a quiet point is quiet on both sides at once.
        for (const Signal& channel : loop.channels) level = std::max(level, std::abs(channel[at]));
        return level;
    };
    std::size_t best = 0;
    float quietest = loudness(0);
    for (std::size_t back = 1; back <= std::min(searchFrames, frames - 1); ++back) {
        const float level = loudness(frames - back);
        // Strictly less, so a tie keeps the point nearest the downbeat, and frame 0 stays if
        // nothing beats it.
        if (level < quietest) {
            quietest = level;
            best = frames - back;
        }
    }
    // Every channel turns by the same amount, or the sides would drift apart. With 1000 frames and
    // best at 990, the downbeat moves to frame 10.
    for (Signal& channel : loop.channels)
        std::rotate(channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(best), channel.end());
}

float Peak(const Sound& sound) {
    float peak = 0;
    for (const Signal& channel : sound.channels)
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(const Sound& sound) {
    double sum = 0;
    std::size_t count = 0;
    for (const Signal& channel : sound.channels) {
        for (const float sample : channel) sum += static_cast<double>(sample) * sample;
        count += channel.size();
    }
    // Dividing by the samples of all channels gives their average power, not their sum.
    return count == 0 ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

float Decibels(float amplitude) { return amplitude <= 0 ? -200.f : 20.f * std::log10(amplitude); }

}  // namespace Glimora::Sound
