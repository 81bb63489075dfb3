#include "Reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Filters.h"

namespace Glimora::Sound {

namespace {

// A comb filter with a damped feedback path, the building block of the room's decay.
class DampedComb {
public:
    DampedComb(std::size_t length, float feedback, float damping)
        : m_buffer(length, 0.f), m_feedback(feedback), m_damping(damping) {}

    float Process(float input) {
        const float output = m_buffer[m_at];
        m_lowpassed = output * (1 - m_damping) + m_lowpassed * m_damping;
        m_buffer[m_at] = input + m_lowpassed * m_feedback;
        m_at = (m_at + 1) % m_buffer.size();
        return output;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_at = 0;
    float m_feedback, m_damping, m_lowpassed = 0;
};

// An all-pass diffuser: smears echoes into a dense wash without colouring the tone.
class Diffuser {
public:
    explicit Diffuser(std::size_t length) : m_buffer(length, 0.f) {}

    float Process(float input) {
        const float delayed = m_buffer[m_at];
        const float output = delayed - input;
        m_buffer[m_at] = input + delayed * 0.5f;
        m_at = (m_at + 1) % m_buffer.size();
        return output;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_at = 0;
};

class Delay {
public:
    explicit Delay(std::size_t length) : m_buffer(std::max<std::size_t>(length, 1), 0.f) {}

    float Process(float input) {
        const float output = m_buffer[m_at];
        m_buffer[m_at] = input;
        m_at = (m_at + 1) % m_buffer.size();
        return output;
    }

private:
    std::vector<float> m_buffer;
    std::size_t m_at = 0;
};

// One channel of the room: eight combs in parallel, then four diffusers in series. The lengths
// are mutually prime-ish so their echoes never line up into a ringing pitch.
class Room {
public:
    Room(const ReverbSettings& settings, std::size_t spread) : m_preDelay(FramesFor(settings.preDelay)) {
        constexpr std::array<std::size_t, 8> combLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<std::size_t, 4> diffuserLengths{556, 441, 341, 225};
        const float feedback = 0.7f + 0.28f * std::clamp(settings.roomSize, 0.f, 1.f);
        const float damping = 0.4f * std::clamp(settings.damping, 0.f, 1.f);
        for (const std::size_t length : combLengths) m_combs.emplace_back(length + spread, feedback, damping);
        for (const std::size_t length : diffuserLengths) m_diffusers.emplace_back(length + spread);
    }

    float Process(float input) {
        // The combs add up to a loud sum, so the input goes in at a fraction of its level.
        const float delayed = m_preDelay.Process(input) * 0.06f;
        float sum = 0;
        for (DampedComb& comb : m_combs) sum += comb.Process(delayed);
        for (Diffuser& diffuser : m_diffusers) sum = diffuser.Process(sum);
        return sum;
    }

private:
    Delay m_preDelay;
    std::vector<DampedComb> m_combs;
    std::vector<Diffuser> m_diffusers;
};

// Runs a stateful effect over `frames` samples. For a loop the effect first hears the whole loop
// once without output, so that what still rings at the end is playing when the real pass starts:
// the end of the loop then flows into its beginning exactly as it would on repeat (for any loop
// longer than the effect rings, which a loop of whole bars of music always is).
template <typename Step>
void RunOver(std::size_t frames, Tail tail, Step step) {
    if (tail == Tail::Wrap)
        for (std::size_t i = 0; i < frames; ++i) step(i, false);
    for (std::size_t i = 0; i < frames; ++i) step(i, true);
}

}  // namespace

Sound ReverbOf(const Sound& send, const ReverbSettings& settings, Tail tail) {
    Sound wet = Sound::Silence(send.ChannelCount(), send.Frames());
    if (send.ChannelCount() == 0) return wet;
    if (send.ChannelCount() == 1) {
        Room room(settings, 0);
        RunOver(send.Frames(), tail, [&](std::size_t i, bool keep) {
            const float out = room.Process(send.channels[0][i]);
            if (keep) wet.channels[0][i] = out;
        });
        return wet;
    }
    // Both sides hear the same mix; slightly different room sizes make them differ.
    Room left(settings, 0), right(settings, 23);
    const float width = std::clamp(settings.width, 0.f, 1.f);
    const float direct = 0.5f + 0.5f * width, cross = 0.5f - 0.5f * width;
    RunOver(send.Frames(), tail, [&](std::size_t i, bool keep) {
        const float input = 0.5f * (send.channels[0][i] + send.channels[1][i]);
        const float l = left.Process(input), r = right.Process(input);
        if (!keep) return;
        wet.channels[0][i] = l * direct + r * cross;
        wet.channels[1][i] = r * direct + l * cross;
    });
    return wet;
}

Sound EchoOf(const Sound& send, const EchoSettings& settings, Tail tail) {
    Sound wet = Sound::Silence(send.ChannelCount(), send.Frames());
    if (send.ChannelCount() == 0) return wet;
    const std::size_t delayFrames = FramesFor(settings.delay);
    const float feedback = std::clamp(settings.feedback, 0.f, 0.95f);
    if (send.ChannelCount() == 1 || !settings.pingPong) {
        for (int c = 0; c < send.ChannelCount(); ++c) {
            Delay line(delayFrames);
            OnePole tone(settings.tone);
            float returning = 0;
            RunOver(send.Frames(), tail, [&](std::size_t i, bool keep) {
                const float out = line.Process(send.channels[static_cast<std::size_t>(c)][i] + returning * feedback);
                returning = tone.Process(out);
                if (keep) wet.channels[static_cast<std::size_t>(c)][i] = returning;
            });
        }
        return wet;
    }
    // Ping-pong: the mix enters on the left; every repeat crosses to the other side.
    Delay toLeft(delayFrames), toRight(delayFrames);
    OnePole toneLeft(settings.tone), toneRight(settings.tone);
    float left = 0, right = 0;
    RunOver(send.Frames(), tail, [&](std::size_t i, bool keep) {
        const float input = 0.5f * (send.channels[0][i] + send.channels[1][i]);
        const float newLeft = toneLeft.Process(toLeft.Process(input + right * feedback));
        const float newRight = toneRight.Process(toRight.Process(left * feedback));
        left = newLeft;
        right = newRight;
        if (!keep) return;
        wet.channels[0][i] = left;
        wet.channels[1][i] = right;
    });
    return wet;
}

}  // namespace Glimora::Sound
