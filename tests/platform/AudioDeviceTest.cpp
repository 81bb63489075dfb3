/*
 * Checks sound from the file format up to playback: WAV parsing, a simulated device, the loading
 * of a sound folder, and the SDL mixer device. The input is mostly silent PCM built in memory and,
 * where a path is needed, written to a temporary directory. The simulated device moves on when the
 * test calls Advance, so its timing is counted in frames, whereas the mixer tests run in real time
 * and have to wait. In both cases a clip is first made by the device, then set on a source, and
 * then played.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/host/sdl/MixerAudioDevice.h"
#include "support/WorldFixture.h"

namespace {

// Makes silence, since the tests look at lengths and states and not at what is heard. A frame
// holds one sample per channel, so the length in seconds is frames / rate whatever the channel
// count: 4410 frames at the default rate last 0.1 s.
std::vector<std::uint8_t> Wav(int frames, int rate = 44100, int channels = 1) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels), 0);
    return Platform::EncodeWavPcm16(samples, rate, channels);
}

TEST(WavFile, ReadsTheFormatAndTheLength) {
    const auto info = Platform::ParseWav(Wav(22050, 44100, 2));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->bitsPerSample, 16);
    // Two channels do not double the count: 22050 frames hold 44100 samples, and 22050 / 44100
    // gives the 0.5 s below.
    EXPECT_EQ(info->FrameCount(), 22050u);
    EXPECT_DOUBLE_EQ(info->Length(), 0.5);
}

// The byte offsets follow the canonical WAV layout: the WAVE tag at 8, the size of the format
// chunk at 16, the format code at 20 and the channel count at 22.
TEST(WavFile, RefusesDamagedFilesWithAReason) {
    const auto good = Wav(100);
    auto cut = good;
    // 100 mono frames take 200 bytes after a 44-byte header, so 60 bytes leave 16 of the 200 that
    // the data chunk states.
    cut.resize(60);  // the data chunk claims more than is there
    auto noWave = good;
    noWave[8] = 'X';
    auto compressed = good;
    compressed[20] = 2;  // ADPCM
    auto noChannels = good;
    // The count is a 16-bit little-endian number whose high byte is already 0 for mono, so
    // clearing the low byte makes it zero channels.
    noChannels[22] = 0;
    auto hugeChunk = good;
    // A chunk size of 0xFFFFFFFF would wrap if added to an offset in 32 bits, so the bounds check
    // must hold for it as well.
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;
    std::vector<std::uint8_t> empty;

    // Apart from the empty one, each input is a good file with one defect, so a failure here
    // points to the check for that defect.
    for (const auto* bytes : {&cut, &noWave, &compressed, &noChannels, &hugeChunk, &empty}) {
        std::string error;
        EXPECT_FALSE(Platform::ParseWav(*bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

// A WAV file with a metadata chunk of the given size between the format and the samples, as some
// editors write.
std::vector<std::uint8_t> WavWithMetadata(int frames, std::size_t metadataBytes) {
    const auto plain = Wav(frames);
    std::vector<std::uint8_t> out;
    out.reserve(plain.size() + 8 + metadataBytes);
    // 36 bytes are the 12 of the RIFF header plus the 24 of the format chunk; the data chunk
    // starts right after them.
    out.insert(out.end(), plain.begin(), plain.begin() + 36);  // RIFF header and format chunk
    out.insert(out.end(), {'L', 'I', 'S', 'T'});
    // The chunk size is written in little-endian order, lowest byte first: 8000 is 0x1F40 and
    // becomes 40 1F 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(metadataBytes >> (8 * i)));
    // RIFF chunks of odd length are followed by a padding byte, which is not written here, so
    // metadataBytes should be even.
    out.resize(out.size() + metadataBytes, 'x');
    out.insert(out.end(), plain.begin() + 36, plain.end());
    return out;
}

// The length of a sound comes from the head of its file: the samples need not be there.
TEST(WavFile, ReadsTheLengthFromTheHeadOfAFile) {
    const auto whole = Wav(44100);
    // 64 bytes cover the 44-byte header and 20 bytes of samples. The full file size is passed
    // separately, so that the length the data chunk states can be checked against it.
    const std::span<const std::uint8_t> head(whole.data(), 64);
    const auto info = Platform::ParseWavHead(head, whole.size());
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->Length(), 1.0);

    // With 8000 bytes of metadata the data chunk begins at 36 + 8 + 8000 = 8044, well past the
    // 4096 bytes given as the head in the second case.
    const auto longMetadata = WavWithMetadata(100, 8000);
    // The error texts are compared in full, because the cases fail for different reasons and a
    // mere refusal would not tell them apart. In the first, the file is one 16-bit sample short of
    // what its data chunk states.
    struct Case {
        const char* what;
        std::span<const std::uint8_t> head;
        std::size_t fileSize;
        const char* error;
    } const cases[] = {
        {"the file is shorter than its samples claim", head, whole.size() - 2, "a chunk runs past the end of the file"},
        {"the metadata runs past the head", {longMetadata.data(), 4096}, longMetadata.size(),
         "the head of the file does not reach its sample data"},
        {"a head longer than its file", head, 10, "the head is longer than the file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Platform::ParseWavHead(c.head, c.fileSize, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }

    TestSupport::TempDirectory folder;
    ASSERT_TRUE(Platform::Files::WriteBytes(folder.path / "long-metadata.wav", longMetadata));
    std::string error;
    // The metadata that defeated a fixed head of 4096 bytes above is no obstacle here, because
    // this function has the file and can read on to the data chunk.
    const auto fromFile = Platform::ReadWavFileHead(folder.path / "long-metadata.wav", error);
    ASSERT_TRUE(fromFile) << "metadata longer than the head is read through: " << error;
    EXPECT_EQ(fromFile->FrameCount(), 100u);
    EXPECT_FALSE(Platform::ReadWavFileHead(folder.path / "missing.wav", error));
    EXPECT_FALSE(error.empty());
}

// Half a second at 60 frames a second is 30 steps. Time passes for the source through Advance
// alone, so the result does not depend on the speed of the machine.
TEST(SimulatedAudio, ASourcePlaysForExactlyTheClipsLengthInFrameTime) {
    Platform::SimulatedAudioDevice device;
    auto source = device.CreateSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play without a clip";

    source->SetClip(Platform::SimulatedAudioDevice::MakeClip("pip", 0.5));
    source->Play();
    int frames = 0;
    // The limit of 100 frames turns a source that never ends into a failed count instead of a
    // hanging test.
    while (source->IsPlaying() && frames < 100) {
        device.Advance(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    // The Play made before a clip was set is not counted.
    EXPECT_EQ(device.PlaysOf("pip"), 1);

    source->Play();
    source->SetClip(Platform::SimulatedAudioDevice::MakeClip("other", 1.0));
    EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the old one";
    // Volume is held to the range 0 to 1, so 3.0 reads back as 1.
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    // NaN compares false with everything and can slip through an ordinary clamp, so it needs its
    // own handling; it ends up as silence.
    source->SetVolume(std::nanf(""));
    EXPECT_EQ(source->Volume(), 0.0f);
}

class AudioFolderTest : public TestSupport::WorldFixture {};

TEST_F(AudioFolderTest, LoadsEveryClipOfTheFolderByNameAndReportsBadFiles) {
    TestSupport::TempDirectory assets;
    ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / "audio/sfx/pop.wav", Wav(4410)));
    ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / "audio/sfx/cling.wav", Wav(44100)));
    ASSERT_TRUE(Platform::Files::WriteText(assets.path / "audio/sfx/broken.wav", "not a sound"));
    ASSERT_TRUE(Platform::Files::WriteText(assets.path / "audio/sfx/readme.txt", "ignored"));
    // The folder is looked up by a path relative to a resource root, so the temporary directory
    // has to be added before "audio/sfx" can be found.
    resources.AddRoot(assets.path);

    Platform::SimulatedAudioDevice device;
    const auto clips = Platform::LoadAudioFolder(device, resources, "audio/sfx", log);
    // Two of the four files become clips: the text file is passed over silently and the broken one
    // costs one error without stopping the rest. The order is by name, as "cling" comes first
    // although "pop" was written first.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->Name(), "cling");
    EXPECT_DOUBLE_EQ(clips[0]->Length(), 1.0);
    EXPECT_EQ(clips[1]->Name(), "pop");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("broken.wav: not a RIFF WAVE file"), std::string::npos) << Errors()[0];

    EXPECT_TRUE(Platform::LoadAudioFolder(device, resources, "audio/missing", log).empty());
    EXPECT_EQ(Errors().size(), 1u) << "a missing folder is no error: the game plays without its sounds";
    EXPECT_TRUE(sink.Contains(Platform::LogLevel::Info, "no audio folder audio/missing in the resources; its sounds stay silent"))
        << "but it says so";
}

// SDL's dummy output plays in real time without a sound card.
class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. The variable has
        // to be set before the device is opened, as SDL reads it when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        device = Platform::MixerAudioDevice::Open(log, error);
        ASSERT_TRUE(device) << error;
    }
    // Waits at most about a second, in 100 steps of 10 ms. Running out of time is not reported
    // here, so the caller has to check IsPlaying afterwards.
    static void WaitWhilePlaying(const Platform::AudioSource& source) {
        for (int i = 0; i < 100 && source.IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Members are destroyed in reverse order, so the device goes first, while the log it was
    // opened with, the sink and the folder of its files still exist.
    Platform::Log log;
    Platform::MemoryLogSink sink{log};
    TestSupport::TempDirectory folder;
    std::unique_ptr<Platform::MixerAudioDevice> device;
};

TEST_F(MixerAudio, PlaysAClipOnItsOwnChannel) {
    std::string error;
    EXPECT_FALSE(device->DecodeClip("bad", std::vector<std::uint8_t>{1, 2, 3}, error));
    auto clip = device->DecodeClip("beep", Wav(4410), error);
    ASSERT_TRUE(clip) << error;
    // The length of a decoded clip is given 10 ms of slack, while one read from a file's head is
    // held to 1e-9 in the next test.
    EXPECT_NEAR(clip->Length(), 0.1, 0.01);

    auto first = device->CreateSource();
    auto second = device->CreateSource();
    first->SetClip(clip);
    first->SetVolume(0.5f);
    first->Play();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    WaitWhilePlaying(*first);
    EXPECT_FALSE(first->IsPlaying());

    // The clip is started again so that the device goes away in the middle of playback, the harder
    // case for a source that is still held.
    first->Play();
    device.reset();
    EXPECT_FALSE(first->IsPlaying()) << "a source that outlives its device is silent, and safe";
}

// Opening the clips of the game reads a few KiB of each: an effect's samples are read when it is
// first played, and a file that has gone bad by then is one error line and silence.
TEST_F(MixerAudio, AnEffectsFileIsReadWhenTheEffectIsFirstPlayed) {
    ASSERT_TRUE(Platform::Files::WriteBytes(folder.path / "pop.wav", Wav(4410)));
    ASSERT_TRUE(Platform::Files::WriteBytes(folder.path / "gone.wav", Wav(4410)));
    std::string error;
    auto pop = device->OpenClip("pop", folder.path / "pop.wav", Platform::ClipUse::Effect, error);
    auto gone = device->OpenClip("gone", folder.path / "gone.wav", Platform::ClipUse::Effect, error);
    ASSERT_TRUE(pop && gone) << error;
    EXPECT_NEAR(pop->Length(), 0.1, 1e-9) << "the length comes from the head";
    EXPECT_FALSE(device->OpenClip("none", folder.path / "none.wav", Platform::ClipUse::Effect, error));

    // The file is spoiled after OpenClip has accepted it, so the failure can only surface when the
    // samples are read.
    ASSERT_TRUE(Platform::Files::WriteText(folder.path / "gone.wav", "overwritten"));
    auto source = device->CreateSource();
    source->SetClip(gone);
    // Played twice on purpose: the failed load has to be remembered by then, or the second play
    // would add a second error line.
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(sink.Count(Platform::LogLevel::Error), 1u) << "reported once, at the first play";
    EXPECT_NE(sink.Lines(Platform::LogLevel::Error)[0].find("cannot load the audio clip " + (folder.path / "gone.wav").string()),
              std::string::npos);

    // The failed clip leaves the source usable: the same one plays a good clip next.
    source->SetClip(pop);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

// Music plays from its file as a stream, beside the effects, with its own volume and stop.
TEST_F(MixerAudio, MusicIsStreamedBesideTheEffects) {
    // Two seconds of music outlast both the effect of 0.1 s and the one-second limit of
    // WaitWhilePlaying, so the music must still be running when the wait ends.
    ASSERT_TRUE(Platform::Files::WriteBytes(folder.path / "track.wav", Wav(44100 * 2)));
    std::string error;
    auto track = device->OpenClip("track", folder.path / "track.wav", Platform::ClipUse::Music, error);
    ASSERT_TRUE(track) << error;
    EXPECT_DOUBLE_EQ(track->Length(), 2.0);
    auto effect = device->DecodeClip("beep", Wav(4410), error);
    ASSERT_TRUE(effect) << error;

    auto music = device->CreateSource();
    auto sounds = device->CreateSource();
    music->SetClip(track);
    music->SetVolume(0.25f);
    music->Play();
    sounds->SetClip(effect);
    sounds->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(sounds->IsPlaying());
    WaitWhilePlaying(*sounds);
    EXPECT_TRUE(music->IsPlaying()) << "the effect's end leaves the music playing";
    EXPECT_FALSE(sounds->IsPlaying());

    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    // The second source now holds the music clip as well. The stream belongs to the device and not
    // to a source, so playing it here silences the first source, although nobody called Stop on
    // that one.
    sounds->SetClip(track);
    sounds->Play();
    EXPECT_TRUE(sounds->IsPlaying());
    EXPECT_FALSE(music->IsPlaying()) << "one music stream: the later play takes it";
    EXPECT_TRUE(sink.Lines(Platform::LogLevel::Error).empty());
}

}  // namespace
