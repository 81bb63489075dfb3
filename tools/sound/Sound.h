// A rendered clip: one float signal per channel at the game's sample rate, full scale at +-1.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace Glimora::Sound {

constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

// What happens to the tail that is still ringing when the input ends.
enum class Tail {
    Cut,   // a one-shot clip: the tail past the end is dropped (the clip fades out before it)
    Wrap,  // a loop: the tail rings on into the loop's own beginning, so the seam is seamless
};

struct Sound {
    std::vector<Signal> channels;  // one for effects, left and right for music; all the same length

    static Sound Silence(int channelCount, std::size_t frames) {
        return Sound{std::vector<Signal>(static_cast<std::size_t>(channelCount), Signal(frames, 0.f))};
    }
    std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
    int ChannelCount() const { return static_cast<int>(channels.size()); }
};

// Clip lengths are rounded to whole samples once, here, so every caller agrees on them.
inline std::size_t FramesFor(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline double SecondsFor(std::size_t frames) { return static_cast<double>(frames) / kSampleRate; }

}  // namespace Glimora::Sound
