#include "Music.h"

#include <cmath>

#include "Filters.h"
#include "Instruments.h"
#include "Mix.h"
#include "Oscillators.h"
#include "Random.h"

namespace Glimora::Sound {

namespace {

constexpr int kRest = -1;

// One step of a melody: a note (or kRest) lasting some beats.
struct Step {
    int note;
    double beats;
};

// A chord of the progression: the notes the keys play, the bass's root, and how long it lasts.
struct Chord {
    std::vector<int> voicing;
    int root;
    double beats;
};

Signal RenderNote(Instrument instrument, const ScoreNote& note, double secondsPerBeat, Random& random) {
    const Tone tone{NoteFrequency(note.note), static_cast<float>(note.beats * secondsPerBeat), note.velocity};
    switch (instrument) {
        case Instrument::ElectricPiano:
            return ElectricPiano(tone);
        case Instrument::Pad:
            return Pad(tone);
        case Instrument::Bell:
            return Bell(tone, 2.0, 0.7f);
        case Instrument::Mallet:
            return Mallet(tone);
        case Instrument::Bass:
            return Bass(tone);
        case Instrument::Kick:
            return Kick(note.velocity);
        case Instrument::Shaker:
            return Shaker(note.velocity, random);
        case Instrument::Snap:
            return Snap(note.velocity, random);
    }
    return {};
}

// A melody laid end to end from the downbeat on. Notes are held for most of their length so that
// repeated notes are still heard as separate strikes.
std::vector<ScoreNote> Melody(const std::vector<Step>& steps, float velocity, double legato = 0.9) {
    std::vector<ScoreNote> notes;
    double beat = 0;
    for (const Step& step : steps) {
        if (step.note != kRest) notes.push_back({beat, step.beats * legato, step.note, velocity});
        beat += step.beats;
    }
    return notes;
}

// Calls `play(chord, startBeat)` for every chord of the progression in order.
template <typename Play>
void ForEachChord(const std::vector<Chord>& progression, Play play) {
    double beat = 0;
    for (const Chord& chord : progression) {
        play(chord, beat);
        beat += chord.beats;
    }
}

// Every chord held for its whole length; the pad's slow release carries it into the next one.
std::vector<ScoreNote> HeldChords(const std::vector<Chord>& progression, int transpose, float velocity) {
    std::vector<ScoreNote> notes;
    ForEachChord(progression, [&](const Chord& chord, double beat) {
        for (const int note : chord.voicing) notes.push_back({beat, chord.beats - 0.25, note + transpose, velocity});
    });
    return notes;
}

// One hit of a pattern repeated over each chord: when in the bar, how long held, which note.
// For the keys `pick` indexes the voicing (past its top, into the next octave); for the bass it
// counts semitones above the root.
struct Hit {
    double offset;
    double beats;
    int pick;
    float velocity;
};

// Calls `play(hit, beat, chord)` for each hit of the pattern over every bar of every chord, cut
// where a chord ends.
template <typename Play>
void OverChords(const std::vector<Chord>& progression, const std::vector<Hit>& hits, Play play) {
    ForEachChord(progression, [&](const Chord& chord, double beat) {
        for (double bar = 0; bar < chord.beats; bar += 4)
            for (const Hit& hit : hits)
                if (bar + hit.offset < chord.beats) play(hit, beat + bar + hit.offset, chord);
    });
}

// Broken chords: each hit plays one note of the voicing.
std::vector<ScoreNote> Arpeggio(const std::vector<Chord>& progression, const std::vector<Hit>& hits, int transpose) {
    std::vector<ScoreNote> notes;
    OverChords(progression, hits, [&](const Hit& hit, double beat, const Chord& chord) {
        const auto size = static_cast<int>(chord.voicing.size());
        const int note = chord.voicing[static_cast<std::size_t>(hit.pick % size)] + 12 * (hit.pick / size);
        notes.push_back({beat, hit.beats, note + transpose, hit.velocity});
    });
    return notes;
}

// A bass line: each hit plays an interval above the chord's root.
std::vector<ScoreNote> BassLine(const std::vector<Chord>& progression, const std::vector<Hit>& hits) {
    std::vector<ScoreNote> notes;
    OverChords(progression, hits, [&](const Hit& hit, double beat, const Chord& chord) {
        notes.push_back({beat, hit.beats, chord.root + hit.pick, hit.velocity});
    });
    return notes;
}

// The whole chord struck at once on every hit.
std::vector<ScoreNote> Stabs(const std::vector<Chord>& progression, const std::vector<Hit>& hits) {
    std::vector<ScoreNote> notes;
    OverChords(progression, hits, [&](const Hit& hit, double beat, const Chord& chord) {
        for (const int note : chord.voicing) notes.push_back({beat, hit.beats, note, hit.velocity});
    });
    return notes;
}

// A drum hit on every listed beat of every bar, its loudness varied a little like a player's.
std::vector<ScoreNote> Drum(int bars, const std::vector<std::pair<double, float>>& beats, Random& random,
                            float wobble) {
    std::vector<ScoreNote> notes;
    for (int bar = 0; bar < bars; ++bar)
        for (const auto& [beat, velocity] : beats)
            notes.push_back({bar * 4 + beat, 0.1, 0, velocity * (1.f + random.Range(-wobble, wobble))});
    return notes;
}

}  // namespace

Sound RenderLoop(const Tune& tune) {
    const std::size_t frames = tune.Frames();
    Sound dry = Sound::Silence(2, frames), room = Sound::Silence(2, frames), echo = Sound::Silence(2, frames);
    Random random(tune.seed);
    for (const Part& part : tune.parts)
        for (const ScoreNote& note : part.notes) {
            const Signal voice = RenderNote(part.instrument, note, tune.SecondsPerBeat(), random);
            const auto start = static_cast<std::ptrdiff_t>(FramesFor(note.beat * tune.SecondsPerBeat()));
            MixInto(dry, voice, start, part.gain, part.pan, Tail::Wrap);
            if (part.reverbSend > 0) MixInto(room, voice, start, part.gain * part.reverbSend, part.pan, Tail::Wrap);
            if (part.echoSend > 0) MixInto(echo, voice, start, part.gain * part.echoSend, part.pan, Tail::Wrap);
        }
    // The echoes sound in the room too, so they melt into it rather than stand apart.
    const Sound repeats = EchoOf(echo, tune.echo, Tail::Wrap);
    MixInto(room, repeats, 0.6f);
    MixInto(dry, repeats, 1.f);
    MixInto(dry, ReverbOf(room, tune.reverb, Tail::Wrap), 1.f);
    RemoveRumble(dry, Tail::Wrap);
    return dry;
}

Tune MenuTune() {
    Tune tune;
    tune.beatsPerMinute = 72;
    tune.bars = 8;
    tune.seed = HashText("bgm_menu");
    tune.reverb = ReverbSettings{0.88f, 0.5f, 1.f, 0.02f};
    tune.echo = EchoSettings{static_cast<float>(0.75 * tune.SecondsPerBeat()), 0.4f, 3000.f, true};

    // The score is laid out one bar a line.
    // clang-format off
    // C major, one chord a bar, ending on a suspended G that leans back into the first bar.
    const std::vector<Chord> progression{
        {{Midi("E3"), Midi("G3"), Midi("B3"), Midi("D4")}, Midi("C3"), 4},   // Cmaj9
        {{Midi("E3"), Midi("G3"), Midi("A3"), Midi("C4")}, Midi("A2"), 4},   // Am7
        {{Midi("F3"), Midi("A3"), Midi("C4"), Midi("E4")}, Midi("F2"), 4},   // Fmaj7
        {{Midi("D3"), Midi("G3"), Midi("B3"), Midi("E4")}, Midi("G2"), 4},   // G6
        {{Midi("E3"), Midi("G3"), Midi("B3"), Midi("D4")}, Midi("E2"), 4},   // Em7
        {{Midi("E3"), Midi("G3"), Midi("B3"), Midi("C4")}, Midi("A2"), 4},   // Am9
        {{Midi("F3"), Midi("A3"), Midi("C4"), Midi("E4")}, Midi("D2"), 4},   // Dm9
        {{Midi("F3"), Midi("G3"), Midi("C4"), Midi("D4")}, Midi("G2"), 4},   // G7sus4
    };
    const std::vector<Step> melody{
        {Midi("E5"), 1.5}, {Midi("D5"), 0.5}, {Midi("C5"), 1}, {Midi("G5"), 1},
        {Midi("E5"), 3},   {kRest, 1},
        {Midi("A5"), 1.5}, {Midi("G5"), 0.5}, {Midi("F5"), 1}, {Midi("E5"), 1},
        {Midi("D5"), 3},   {kRest, 1},
        {Midi("G5"), 1.5}, {Midi("A5"), 0.5}, {Midi("B5"), 1}, {Midi("G5"), 1},
        {Midi("C6"), 2},   {Midi("B5"), 1},   {Midi("A5"), 1},
        {Midi("A5"), 1.5}, {Midi("G5"), 0.5}, {Midi("F5"), 1}, {Midi("D5"), 1},
        {Midi("D5"), 2},   {kRest, 2},
    };
    // clang-format on

    // Broken chords in eighths, up through the voicing and back, an octave above the pad.
    std::vector<Hit> arpeggio;
    const int shape[] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < 8; ++i) arpeggio.push_back({0.5 * i, 0.9, shape[i], i % 2 == 0 ? 0.5f : 0.38f});

    Random random(tune.seed);
    tune.parts = {
        {.instrument = Instrument::Pad, .notes = HeldChords(progression, 0, 0.8f), .gain = 0.18f, .reverbSend = 0.45f},
        {.instrument = Instrument::ElectricPiano,
         .notes = Arpeggio(progression, arpeggio, 12),
         .gain = 0.55f,
         .pan = 0.25f,
         .reverbSend = 0.35f,
         .echoSend = 0.1f},
        // The melody floats: echoed a dotted eighth later from side to side, and deep in the room.
        {.instrument = Instrument::Bell,
         .notes = Melody(melody, 0.75f),
         .gain = 0.34f,
         .pan = -0.15f,
         .reverbSend = 0.4f,
         .echoSend = 0.45f},
        {.instrument = Instrument::Bass,
         .notes = BassLine(progression, {{0, 2.2, 0, 0.85f}, {2.5, 1.2, 0, 0.6f}}),
         .gain = 0.45f,
         .reverbSend = 0.05f},
        {.instrument = Instrument::Kick,
         .notes = Drum(tune.bars, {{0, 0.55f}, {2.5, 0.3f}}, random, 0.05f),
         .gain = 1.1f,
         .reverbSend = 0.05f},
        {.instrument = Instrument::Shaker,
         .notes =
             Drum(tune.bars, {{0.5, 0.4f}, {1.5, 0.4f}, {2.5, 0.4f}, {3.5, 0.4f}, {1, 0.2f}, {3, 0.2f}}, random, 0.2f),
         .gain = 0.28f,
         .pan = 0.35f,
         .reverbSend = 0.25f},
        {.instrument = Instrument::Snap,
         .notes = Drum(tune.bars, {{3, 0.3f}}, random, 0.1f),
         .gain = 0.48f,
         .pan = -0.2f,
         .reverbSend = 0.4f},
    };
    return tune;
}

Tune GameTune() {
    Tune tune;
    tune.beatsPerMinute = 105;
    tune.bars = 12;
    tune.seed = HashText("bgm_game");
    tune.reverb = ReverbSettings{0.72f, 0.45f, 1.f, 0.012f};
    tune.echo = EchoSettings{static_cast<float>(0.75 * tune.SecondsPerBeat()), 0.28f, 3500.f, true};

    // C major: the familiar loop twice, then a turnaround that walks back to the top.
    const Chord c{{Midi("E4"), Midi("G4"), Midi("C5")}, Midi("C3"), 4};
    const Chord am{{Midi("E4"), Midi("A4"), Midi("C5")}, Midi("A2"), 4};
    const Chord f{{Midi("F4"), Midi("A4"), Midi("C5")}, Midi("F2"), 4};
    const Chord g{{Midi("D4"), Midi("G4"), Midi("B4")}, Midi("G2"), 4};
    const Chord em7Half{{Midi("E4"), Midi("G4"), Midi("B4"), Midi("D5")}, Midi("E2"), 2};
    const Chord am7Half{{Midi("E4"), Midi("G4"), Midi("A4"), Midi("C5")}, Midi("A2"), 2};
    const Chord dm7Half{{Midi("F4"), Midi("A4"), Midi("C5"), Midi("D5")}, Midi("D2"), 2};
    const Chord gHalf{{Midi("D4"), Midi("G4"), Midi("B4")}, Midi("G2"), 2};
    const std::vector<Chord> progression{c, am, f, g, c, am, f, g, f, g, em7Half, am7Half, dm7Half, gHalf};

    // The score is laid out one bar a line.
    // clang-format off
    const std::vector<Step> melody{
        // the tune
        {Midi("E5"), 0.5}, {Midi("G5"), 0.5}, {Midi("C6"), 1}, {Midi("B5"), 0.5}, {Midi("G5"), 0.5}, {Midi("E5"), 1},
        {Midi("C6"), 0.5}, {Midi("B5"), 0.5}, {Midi("A5"), 1}, {Midi("E5"), 1}, {kRest, 1},
        {Midi("F5"), 0.5}, {Midi("A5"), 0.5}, {Midi("C6"), 1}, {Midi("D6"), 0.5}, {Midi("C6"), 0.5}, {Midi("A5"), 1},
        {Midi("B5"), 1.5}, {Midi("A5"), 0.5}, {Midi("G5"), 1}, {kRest, 1},
        // the tune again, reaching higher
        {Midi("E5"), 0.5}, {Midi("G5"), 0.5}, {Midi("C6"), 1}, {Midi("D6"), 0.5}, {Midi("C6"), 0.5}, {Midi("G5"), 1},
        {Midi("A5"), 0.5}, {Midi("B5"), 0.5}, {Midi("C6"), 1}, {Midi("B5"), 0.5}, {Midi("A5"), 0.5}, {Midi("E5"), 1},
        {Midi("F5"), 1}, {Midi("A5"), 0.5}, {Midi("C6"), 0.5}, {Midi("D6"), 1}, {Midi("C6"), 1},
        {Midi("B5"), 0.5}, {Midi("C6"), 0.5}, {Midi("D6"), 1}, {Midi("G5"), 2},
        // the turnaround
        {Midi("A5"), 1.5}, {Midi("G5"), 0.5}, {Midi("F5"), 1}, {Midi("A5"), 1},
        {Midi("B5"), 1.5}, {Midi("A5"), 0.5}, {Midi("G5"), 1}, {Midi("B5"), 1},
        {Midi("G5"), 0.5}, {Midi("B5"), 0.5}, {Midi("E6"), 1}, {Midi("C6"), 0.5}, {Midi("B5"), 0.5}, {Midi("A5"), 1},
        {Midi("F5"), 0.5}, {Midi("A5"), 0.5}, {Midi("D6"), 1}, {Midi("B5"), 0.5}, {Midi("G5"), 0.5}, {kRest, 1},
    };
    // clang-format on

    Random random(tune.seed);
    // The keys bounce on the off-beats after the downbeat; the bass walks root, fifth, octave.
    const std::vector<Hit> stabs{
        {0, 0.6, 0, 0.55f}, {1.5, 0.35, 0, 0.45f}, {2.5, 0.35, 0, 0.42f}, {3.5, 0.35, 0, 0.45f}};
    const std::vector<Hit> bassLine{
        {0, 0.8, 0, 0.9f}, {1.5, 0.4, 0, 0.6f}, {2, 0.8, 7, 0.8f}, {3, 0.4, 12, 0.6f}, {3.5, 0.4, 7, 0.6f}};
    tune.parts = {
        {.instrument = Instrument::Pad, .notes = HeldChords(progression, -12, 0.7f), .gain = 0.09f, .reverbSend = 0.4f},
        {.instrument = Instrument::ElectricPiano,
         .notes = Stabs(progression, stabs),
         .gain = 0.28f,
         .pan = 0.2f,
         .reverbSend = 0.25f},
        {.instrument = Instrument::Mallet,
         .notes = Melody(melody, 0.8f, 0.8),
         .gain = 0.36f,
         .pan = -0.2f,
         .reverbSend = 0.3f,
         .echoSend = 0.2f},
        {.instrument = Instrument::Bass, .notes = BassLine(progression, bassLine), .gain = 0.27f, .reverbSend = 0.03f},
        {.instrument = Instrument::Kick,
         .notes = Drum(tune.bars, {{0, 0.7f}, {2, 0.6f}, {2.5, 0.3f}}, random, 0.05f),
         .gain = 0.55f,
         .reverbSend = 0.04f},
        {.instrument = Instrument::Snap,
         .notes = Drum(tune.bars, {{1, 0.55f}, {3, 0.55f}}, random, 0.1f),
         .gain = 0.24f,
         .pan = 0.1f,
         .reverbSend = 0.25f},
        {.instrument = Instrument::Shaker,
         .notes = Drum(
             tune.bars,
             {{0, 0.25f}, {0.5, 0.45f}, {1, 0.25f}, {1.5, 0.45f}, {2, 0.25f}, {2.5, 0.45f}, {3, 0.25f}, {3.5, 0.45f}},
             random, 0.2f),
         .gain = 0.13f,
         .pan = 0.3f,
         .reverbSend = 0.2f},
    };
    return tune;
}

}  // namespace Glimora::Sound
