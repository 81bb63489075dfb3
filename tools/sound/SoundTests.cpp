// Tests of the sound generator: envelopes, the WAV format, mixing round a loop, the loop-aware
// effects, every finished clip, the loudest moments of the game's mix and the sox-based checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Envelope.h"
#include "Filters.h"
#include "Instruments.h"
#include "Mix.h"
#include "Music.h"
#include "Reverb.h"
#include "SoundBook.h"
#include "SoundCheck.h"
#include "WaveFile.h"

namespace Glimora::Sound {
namespace {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "glimora-sound-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

float LargestStep(const Signal& signal) {
    float step = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) step = std::max(step, std::abs(signal[i] - signal[i - 1]));
    return step;
}

// Every clip of the game, rendered and finished once for all the tests that look at them.
const std::map<std::string, Sound>& RenderedClips() {
    static const std::map<std::string, Sound> clips = [] {
        std::map<std::string, Sound> rendered;
        for (const ClipJob& job : AllClipJobs()) rendered.emplace(job.name, RenderClip(job));
        return rendered;
    }();
    return clips;
}

// ---- envelopes ----

TEST(SoundEnvelope, StartsAndEndsOnSilenceWithoutAJump) {
    struct Case {
        const char* name;
        Envelope envelope;
        float gate;
    };
    const Case cases[] = {
        {"pad", Envelope{0.6f, 2.5f, 0.75f, 1.3f}, 2.f},
        {"struck", Struck(0.002f, 0.1f, 0.05f), 0.2f},
        {"released during the attack", Envelope{0.05f, 0.1f, 0.5f, 0.02f}, 0.01f},
        {"never held", Envelope{0.01f, 0.1f, 0.5f, 0.03f}, 0.f},
        {"released after the decay", Envelope{0.004f, 0.01f, 0.f, 0.01f}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Envelope& e = c.envelope;
        EXPECT_EQ(e.Level(0, c.gate), 0.f);
        EXPECT_NEAR(e.Level(e.Length(c.gate), c.gate), 0.f, 1e-6f);
        EXPECT_EQ(e.Level(e.Length(c.gate) + 0.001f, c.gate), 0.f);
        float previous = 0, highest = 0;
        float worstStep = 0;
        for (std::size_t i = 0; i <= FramesFor(e.Length(c.gate)) + 10; ++i) {
            const float level = e.Level(static_cast<float>(SecondsFor(i)), c.gate);
            EXPECT_GE(level, 0.f);
            EXPECT_LE(level, 1.f);
            worstStep = std::max(worstStep, std::abs(level - previous));
            highest = std::max(highest, level);
            previous = level;
        }
        // A step of a few hundredths of full scale from one sample to the next is a slope, not a click.
        EXPECT_LT(worstStep, 0.03f);
        if (c.gate >= e.attack) {
            EXPECT_NEAR(highest, 1.f, 1e-3f);
        }
    }
}

// ---- WAV files ----

TEST(SoundWave, WritesRiffPcm16WithInterleavedRoundedClampedSamples) {
    Sound sound = Sound::Silence(2, 3);
    sound.channels[0] = {1.f, -1.f, 2.f};
    sound.channels[1] = {0.5f, -3.f, 0.f};
    const std::string bytes = EncodeWave(sound);
    ASSERT_EQ(bytes.size(), 44u + 3 * 2 * 2);
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return v;
    };
    auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                          (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 2);  // channels
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u16(32), 4);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 12u);
    const std::int16_t expected[] = {32767, 16384, -32767, -32767, 32767, 0};  // L R L R L R
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * i)), expected[i]) << i;
}

// ---- mixing and loops ----

TEST(SoundMix, WrapsWhatPassesEitherEndOfALoop) {
    const Signal voice{1, 2, 3, 4};
    Signal cut(6, 0.f), wrapped(6, 0.f), early(6, 0.f);
    MixInto(cut, voice, 4, 1.f, Tail::Cut);
    MixInto(wrapped, voice, 4, 0.5f, Tail::Wrap);
    MixInto(early, voice, -2, 1.f, Tail::Wrap);
    EXPECT_EQ(cut, (Signal{0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(wrapped, (Signal{1.5f, 2, 0, 0, 0.5f, 1}));
    EXPECT_EQ(early, (Signal{3, 4, 0, 0, 1, 2}));

    Sound stereo = Sound::Silence(2, 1);
    MixInto(stereo, Signal{1}, 0, 1.f, 0.f, Tail::Cut);
    EXPECT_NEAR(stereo.channels[0][0], std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(stereo.channels[1][0], std::sqrt(0.5f), 1e-6f);
    Sound left = Sound::Silence(2, 1);
    MixInto(left, Signal{1}, 0, 1.f, -1.f, Tail::Cut);
    EXPECT_NEAR(left.channels[0][0], 1.f, 1e-6f);
    EXPECT_NEAR(left.channels[1][0], 0.f, 1e-6f);
}

// A wrapped effect must give exactly what the loop sounds like once it has been repeating a while:
// the third of three back-to-back copies run through the same effect from silence.
TEST(SoundMix, LoopEffectsMatchTheLoopPlayedOnRepeat) {
    // Longer than the effects ring, as a real loop is.
    const std::size_t frames = FramesFor(4.0);
    Sound loop = Sound::Silence(2, frames);
    // A burst right before the seam, so that almost its whole tail has to wrap round.
    for (std::size_t i = frames - 300; i < frames; ++i) {
        loop.channels[0][i] = std::sin(static_cast<float>(i) * 0.05f);
        loop.channels[1][i] = 0.5f + 0.3f * std::sin(static_cast<float>(i) * 0.11f);  // off centre: a drift too
    }
    Sound repeated = Sound::Silence(2, frames * 3);
    for (int copy = 0; copy < 3; ++copy)
        for (int c = 0; c < 2; ++c)
            std::copy(loop.channels[c].begin(), loop.channels[c].end(),
                      repeated.channels[c].begin() + static_cast<std::ptrdiff_t>(copy * frames));

    struct Case {
        const char* name;
        std::function<Sound(const Sound&, Tail)> effect;
    };
    const Case cases[] = {
        {"reverb", [](const Sound& s, Tail t) { return ReverbOf(s, ReverbSettings{}, t); }},
        {"echo",
         [](const Sound& s, Tail t) {
             return EchoOf(s, EchoSettings{0.1f, 0.5f, 3000.f, true}, t);
         }},
        {"rumble filter",
         [](const Sound& s, Tail t) {
             Sound copy = s;
             RemoveRumble(copy, t);
             return copy;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sound wrapped = c.effect(loop, Tail::Wrap);
        const Sound steady = c.effect(repeated, Tail::Cut);
        float worst = 0, loudest = 0;
        for (int ch = 0; ch < 2; ++ch)
            for (std::size_t i = 0; i < frames; ++i) {
                worst = std::max(worst, std::abs(wrapped.channels[ch][i] - steady.channels[ch][2 * frames + i]));
                loudest = std::max(loudest, std::abs(wrapped.channels[ch][i]));
            }
        EXPECT_GT(loudest, 0.01f);  // the tail did reach the loop's beginning
        EXPECT_LT(worst, 1e-4f);
    }
}

TEST(SoundMix, StartsALoopQuietlyByTurningIt) {
    // A sine that does not fit the loop a whole number of times, so its seam sits at a loud point.
    const std::size_t frames = 1000;
    Sound loop = Sound::Silence(1, frames);
    for (std::size_t i = 0; i < frames; ++i)
        loop.channels[0][i] = 0.8f * std::cos(static_cast<float>(i) * 0.0314f + 0.3f);
    const Sound before = loop;
    StartLoopQuietly(loop, 100);
    EXPECT_LT(std::abs(loop.channels[0][0]), 0.03f);
    // Turned, not changed: the old beginning follows on unbroken somewhere inside.
    const auto at = std::search(loop.channels[0].begin(), loop.channels[0].end(), before.channels[0].begin(),
                                before.channels[0].begin() + 50);
    ASSERT_NE(at, loop.channels[0].end());
    const auto turn = static_cast<std::size_t>(at - loop.channels[0].begin());
    EXPECT_GE(turn, 1u);
    EXPECT_LE(turn, 100u);
    std::rotate(loop.channels[0].begin(), at, loop.channels[0].end());
    EXPECT_EQ(loop.channels[0], before.channels[0]);
}

// ---- the score ----

TEST(SoundMusic, NoteNamesAndScoresFitTheirLoops) {
    static_assert(Midi("C4") == 60 && Midi("A4") == 69 && Midi("F#3") == 54 && Midi("Bb5") == 82 && Midi("C0") == 12);
    for (const Tune& tune : {MenuTune(), GameTune()}) {
        const double beats = static_cast<double>(tune.bars * tune.beatsPerBar);
        EXPECT_EQ(tune.Frames(), FramesFor(beats * tune.SecondsPerBeat()));
        for (const Part& part : tune.parts) {
            ASSERT_FALSE(part.notes.empty());
            // A note at or past the end would wrap onto the first bar and play over it.
            for (const ScoreNote& note : part.notes) {
                EXPECT_GE(note.beat, 0.0);
                EXPECT_LT(note.beat, beats);
                EXPECT_GT(note.beats, 0.0);
            }
        }
    }
}

// The loop must sound exactly like the middle of three back-to-back plays of its score: what
// rings past its end (notes, echoes, the room) has to come back in at its beginning.
TEST(SoundMusic, ALoopIsItsScorePlayedOnRepeat) {
    Tune tune;
    tune.beatsPerMinute = 120;
    tune.bars = 4;  // 8 s: longer than the room rings
    tune.reverb = ReverbSettings{0.8f, 0.5f, 1.f, 0.02f};
    tune.echo = EchoSettings{0.375f, 0.4f, 3000.f, true};
    tune.parts = {
        // A chord held over the seam, a bell struck just before it, a bass note on the downbeat.
        {.instrument = Instrument::Pad,
         .notes = {{13, 4, Midi("E4"), 0.8f}, {13, 4, Midi("G4"), 0.8f}},
         .gain = 0.5f,
         .pan = -0.3f,
         .reverbSend = 0.4f},
        {.instrument = Instrument::Bell,
         .notes = {{15.5, 0.5, Midi("C6"), 1.f}, {6, 1, Midi("G5"), 1.f}},
         .gain = 0.4f,
         .pan = 0.4f,
         .reverbSend = 0.3f,
         .echoSend = 0.5f},
        {.instrument = Instrument::Bass, .notes = {{0, 2, Midi("C3"), 1.f}}, .gain = 0.5f},
    };
    Tune tripled = tune;
    tripled.bars = tune.bars * 3;
    const double loopBeats = tune.bars * tune.beatsPerBar;
    for (Part& part : tripled.parts) {
        const std::vector<ScoreNote> once = part.notes;
        for (int copy = 1; copy < 3; ++copy)
            for (ScoreNote note : once) {
                note.beat += copy * loopBeats;
                part.notes.push_back(note);
            }
    }
    const Sound loop = RenderLoop(tune);
    const Sound played = RenderLoop(tripled);
    ASSERT_EQ(played.Frames(), 3 * loop.Frames());
    float worst = 0, headLevel = 0;
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = 0; i < loop.Frames(); ++i) {
            worst = std::max(worst, std::abs(loop.channels[c][i] - played.channels[c][loop.Frames() + i]));
            if (i < FramesFor(0.5)) headLevel = std::max(headLevel, std::abs(loop.channels[c][i]));
        }
    EXPECT_GT(headLevel, 0.05f);
    EXPECT_LT(worst, 1e-5f);
}

// ---- the finished clips ----

TEST(SoundClips, EveryClipHasItsLengthAndLevel) {
    const auto& clips = RenderedClips();
    for (const ClipJob& job : AllClipJobs()) {
        SCOPED_TRACE(job.name);
        const Sound& sound = clips.at(job.name);
        EXPECT_EQ(sound.Frames(), FramesFor(job.seconds));
        const float peak = Decibels(Peak(sound)), rms = Decibels(Rms(sound));
        EXPECT_LT(peak, -1.f);
        if (job.kind == ClipKind::Effect) {
            EXPECT_EQ(sound.ChannelCount(), 1);
            EXPECT_NEAR(peak, kEffectPeakDecibels, 0.01f);
            EXPECT_GT(rms, kEffectPeakDecibels - 23.f);  // clearly audible, not a faint tick
        } else {
            EXPECT_EQ(sound.ChannelCount(), 2);
            EXPECT_GE(job.seconds, 20.0);
            EXPECT_LE(job.seconds, 40.0);
            EXPECT_GT(rms, kMusicRmsDecibels - 2.f);
            EXPECT_LT(rms, kMusicRmsDecibels + 2.f);
        }
    }
}

TEST(SoundClips, EffectsStartAndEndOnSilence) {
    const auto& clips = RenderedClips();
    for (const ClipJob& job : AllClipJobs()) {
        if (job.kind != ClipKind::Effect) continue;
        SCOPED_TRACE(job.name);
        const Signal& samples = clips.at(job.name).channels[0];
        EXPECT_EQ(samples.front(), 0.f);
        EXPECT_EQ(samples.back(), 0.f);
        // And the edges themselves are soft: the onset rises from silence over more than a few
        // samples, and the last millisecond is all but silent.
        for (std::size_t i = 0; i < 10; ++i) EXPECT_LT(std::abs(samples[i]), 0.05f) << "at " << i;
        for (std::size_t i = 0; i < FramesFor(0.001); ++i)
            EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.02f) << "at end - " << i;
    }
}

TEST(SoundClips, MusicLoopsJoinWithoutAClick) {
    const auto& clips = RenderedClips();
    for (const char* name : {"bgm_menu", "bgm_game"}) {
        SCOPED_TRACE(name);
        for (const Signal& channel : clips.at(name).channels) {
            // Across the seam the wave moves no more than it does between neighbours anywhere else:
            // one ordinary step, far below the largest.
            const float seam = std::abs(channel.front() - channel.back());
            EXPECT_LT(seam, 0.25f * LargestStep(channel));
            EXPECT_LT(seam, 0.02f);
            // And the very first play starts near silence.
            EXPECT_LT(std::abs(channel.front()), 0.01f);
        }
    }
}

TEST(SoundClips, EveryRenderGivesTheSameBytes) {
    const auto& clips = RenderedClips();
    for (const ClipJob& job : AllClipJobs())
        EXPECT_EQ(EncodeWave(RenderClip(job)), EncodeWave(clips.at(job.name))) << job.name;
}

// ---- the mix the game plays ----

// The mixer starts a sound at the beginning of its next buffer of 1024 samples: sounds asked for
// within the same 23 ms start on the same sample, and starts lie whole buffers apart.
constexpr std::size_t kMixerBuffer = 1024;

std::size_t ToBuffers(double seconds) { return (FramesFor(seconds) + kMixerBuffer - 1) / kMixerBuffer * kMixerBuffer; }

// The loudest that `bed` and `voice` sound together, `voice` starting at any whole number of
// mixer buffers from the start of `bed` up to its end.
float LoudestWith(const Signal& bed, const Signal& voice) {
    float loudest = 0;
    for (std::size_t start = 0; start < bed.size(); start += kMixerBuffer)
        for (std::size_t i = 0; i < voice.size(); ++i) {
            const float under = start + i < bed.size() ? bed[start + i] : 0.f;
            loudest = std::max(loudest, std::abs(under + voice[i]));
        }
    return loudest;
}

TEST(SoundMix, TheLoudestMomentsOfPlayStayUnderFullScale) {
    const auto& clips = RenderedClips();
    const auto effect = [&clips](const std::string& name) -> const Signal& { return clips.at(name).channels[0]; };
    // A loop plays under everything, and any of its peaks may fall on the effects' loudest sample.
    const float music = std::max(Peak(clips.at("bgm_menu")), Peak(clips.at("bgm_game")));

    // Two effects at once, at whatever distance a player's timing puts them: letters of a swipe or
    // of fast typing (copies of a clip asked for in one frame are spaced out, so no more than two
    // fall in one buffer), a word found or wrong as the last letter rings, a coin's chime over the
    // next word, a tap over the fireworks. Every pair is taken, a clip with itself included.
    std::vector<std::string> effects;
    for (const ClipJob& job : AllClipJobs())
        if (job.kind == ClipKind::Effect) effects.push_back(job.name);
    float pairs = 0;
    std::string loudestPair;
    for (std::size_t i = 0; i < effects.size(); ++i)
        for (std::size_t j = i; j < effects.size(); ++j) {
            const Signal& a = effect(effects[i]);
            const Signal& b = effect(effects[j]);
            const float together = std::max(LoudestWith(a, b), LoudestWith(b, a));
            if (together > pairs) {
                pairs = together;
                loudestPair = effects[i] + " with " + effects[j];
            }
        }

    // The ending: the fanfare, the fireworks a second later and on repeat, and a coin's chime
    // anywhere in it.
    Signal ending = effect("ending");
    const Signal& fireworks = effect("fireworks");
    const std::size_t firstBurst = ToBuffers(1.0), secondBurst = firstBurst + ToBuffers(SecondsFor(fireworks.size()));
    ending.resize(secondBurst + fireworks.size(), 0.f);
    for (const std::size_t start : {firstBurst, secondBurst})
        for (std::size_t i = 0; i < fireworks.size(); ++i) ending[start + i] += fireworks[i];
    const float finale = LoudestWith(ending, effect("cling"));

    // Half a decibel to spare for the mixer's rounding.
    const float ceiling = std::pow(10.f, -0.5f / 20.f);
    EXPECT_LT(music + pairs, ceiling) << "music " << music << " and " << loudestPair << " at " << pairs;
    EXPECT_LT(music + finale, ceiling) << "music " << music << " and the ending at " << finale;
}

// ---- the checker ----

const char* const kStatText =
    "Samples read:              5292\n"
    "Length (seconds):      0.120000\n"
    "Scaled by:         2147483647.0\n"
    "Maximum amplitude:     0.707092\n"
    "Minimum amplitude:    -0.650421\n"
    "Midline amplitude:     0.028336\n"
    "RMS     amplitude:     0.117019\n"
    "Maximum delta:         0.266052\n";

const char* const kInfoText =
    "Input File     : 'button.wav'\n"
    "Channels       : 1\n"
    "Sample Rate    : 44100\n"
    "Precision      : 16-bit\n"
    "Duration       : 00:00:00.12 = 5292 samples ~ 9 CDDA sectors\n"
    "Sample Encoding: 16-bit Signed Integer PCM\n";

TEST(SoundCheck, ReadsWhatSoxPrints) {
    const auto stat = ParseSoxStat(kStatText);
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->samplesRead, 5292u);
    EXPECT_DOUBLE_EQ(stat->lengthSeconds, 0.12);
    EXPECT_DOUBLE_EQ(stat->maximum, 0.707092);
    EXPECT_DOUBLE_EQ(stat->minimum, -0.650421);
    EXPECT_DOUBLE_EQ(stat->rms, 0.117019);
    const auto info = ParseSoxInfo(kInfoText);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->precisionBits, 16);
    EXPECT_EQ(info->encoding, "16-bit Signed Integer PCM");

    EXPECT_FALSE(ParseSoxStat(""));
    EXPECT_FALSE(ParseSoxStat("sox FAIL formats: can't open input file `x.wav': No such file or directory\n"));
    EXPECT_FALSE(ParseSoxStat(std::string(kStatText).replace(0, 12, "Samples seen")));
    EXPECT_FALSE(ParseSoxInfo("Channels       : many\nSample Rate    : 44100\n"));
}

TEST(SoundCheck, JudgesLevelLengthAndFormat) {
    const ManifestClip button{"button", "sfx", "sfx/button.wav", 1, 0.12, 5292};
    const ManifestClip shortMusic{"bgm_menu", "bgm", "bgm/bgm_menu.wav", 2, 14.0, 617400};
    const SoxInfo mono = *ParseSoxInfo(kInfoText);
    const SoxStat clean = *ParseSoxStat(kStatText);
    SoxInfo stereo = mono;
    stereo.channels = 2;

    struct Case {
        const char* name;
        ManifestClip clip;
        SoxInfo info;
        SoxStat stat;
        std::string problem;  // a part of the one problem expected; empty for a clean clip
    };
    auto with = [](SoxStat stat, auto change) {
        change(stat);
        return stat;
    };
    const Case cases[] = {
        {"clean", button, mono, clean, ""},
        {"top clipped", button, mono, with(clean, [](SoxStat& s) { s.maximum = 0.95; }), "-1 dBFS"},
        {"bottom clipped", button, mono, with(clean, [](SoxStat& s) { s.minimum = -0.891; }), "-1 dBFS"},
        {"a sample short", button, mono, with(clean, [](SoxStat& s) { s.samplesRead = 5291; }), "5291 samples read"},
        {"half a sample long", button, mono, with(clean, [](SoxStat& s) { s.lengthSeconds = 0.120011; }), ""},
        {"two samples long", button, mono, with(clean, [](SoxStat& s) { s.lengthSeconds = 0.120046; }),
         "lasts 0.120046"},
        {"silent", button, mono, with(clean, [](SoxStat& s) { s.maximum = 0.01, s.minimum = -0.01; }), "too quiet"},
        {"stereo file for a mono clip", button, stereo, clean, "2 channels"},
        {"wrong rate", button, SoxInfo{1, 48000, 16, mono.encoding}, clean, "48000 Hz"},
        {"music too short", shortMusic, stereo, SoxStat{2 * 617400, 14.0, 0.6, -0.6, 0.1}, "20 to 40 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> problems = JudgeClip(c.clip, c.info, c.stat);
        if (c.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u) << problems.front();
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        }
    }
}

TEST(SoundCheck, FindsBadFilesInAWrittenFolder) {
    if (!RunTool("sox", {"--version"}).started) GTEST_SKIP() << "sox is not installed (scripts/setup installs it)";
    TempDir dir;
    Sound loud = Sound::Silence(1, 4410), fine = Sound::Silence(1, 4410);
    for (std::size_t i = 0; i < 4410; ++i) {
        loud.channels[0][i] = 0.97f * std::sin(static_cast<float>(i) * 0.06f);
        fine.channels[0][i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
    }
    fs::create_directories(dir.Path() / "sfx");
    ASSERT_EQ(WriteWave(dir.Path() / "sfx/fine.wav", fine), "");
    ASSERT_EQ(WriteWave(dir.Path() / "sfx/loud.wav", loud), "");
    std::ofstream(dir.Path() / "sfx/broken.wav") << "RIFF nonsense";
    std::ofstream(dir.Path() / "sounds.json") << R"({"sampleRate": 44100, "clips": [
        {"name": "fine", "folder": "sfx", "file": "sfx/fine.wav", "channels": 1, "seconds": 0.1, "samples": 4410},
        {"name": "loud", "folder": "sfx", "file": "sfx/loud.wav", "channels": 1, "seconds": 0.1, "samples": 4410},
        {"name": "long", "folder": "sfx", "file": "sfx/fine.wav", "channels": 1, "seconds": 0.2, "samples": 8820},
        {"name": "gone", "folder": "sfx", "file": "sfx/gone.wav", "channels": 1, "seconds": 0.1, "samples": 4410},
        {"name": "broken", "folder": "sfx", "file": "sfx/broken.wav", "channels": 1, "seconds": 0.1, "samples": 4410},
        {"name": "escape", "folder": "sfx", "file": "../x.wav", "channels": 1, "seconds": 0.1, "samples": 4410},
        {"name": "half"}]})";
    std::vector<std::string> report;
    const std::vector<std::string> problems = CheckSounds(dir.Path(), report);
    const std::string all = [&] {
        std::string joined;
        for (const std::string& p : problems) joined += p + "\n";
        return joined;
    }();
    EXPECT_EQ(all.find("sfx/fine:"), std::string::npos) << all;
    for (const char* expected :
         {"sfx/loud: peaks at 0.96997", "sfx/long: 4410 samples read", "sfx/long: lasts 0.100000",
          "sfx/gone: sfx/gone.wav is missing", "sfx/broken: sox cannot read", "sfx/escape: ../x.wav points outside",
          "a clip without name"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    EXPECT_EQ(report.size(), 3u);  // fine, loud and long could be read

    EXPECT_EQ(CheckSounds(dir.Path() / "nowhere", report).front(),
              (dir.Path() / "nowhere/sounds.json").string() + " is missing");
    std::ofstream(dir.Path() / "sounds.json") << "{ not json";
    EXPECT_NE(CheckSounds(dir.Path(), report).front().find("is not a sound manifest"), std::string::npos);
}

}  // namespace
}  // namespace Glimora::Sound
