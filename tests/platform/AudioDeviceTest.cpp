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
    EXPECT_EQ(info->FrameCount(), 22050u);
    EXPECT_DOUBLE_EQ(info->Length(), 0.5);
}

TEST(WavFile, RefusesDamagedFilesWithAReason) {
    const auto good = Wav(100);
    auto cut = good;
    cut.resize(60);  // the data chunk claims more than is there
    auto noWave = good;
    noWave[8] = 'X';
    auto compressed = good;
    compressed[20] = 2;  // ADPCM
    auto noChannels = good;
    noChannels[22] = 0;
    auto hugeChunk = good;
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;
    std::vector<std::uint8_t> empty;

    for (const auto* bytes : {&cut, &noWave, &compressed, &noChannels, &hugeChunk, &empty}) {
        std::string error;
        EXPECT_FALSE(Platform::ParseWav(*bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(SimulatedAudio, ASourcePlaysForExactlyTheClipsLengthInFrameTime) {
    Platform::SimulatedAudioDevice device;
    auto source = device.CreateSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play without a clip";

    source->SetClip(Platform::SimulatedAudioDevice::MakeClip("pip", 0.5));
    source->Play();
    int frames = 0;
    while (source->IsPlaying() && frames < 100) {
        device.Advance(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(device.PlaysOf("pip"), 1);

    source->Play();
    source->SetClip(Platform::SimulatedAudioDevice::MakeClip("other", 1.0));
    EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the old one";
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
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
    resources.AddRoot(assets.path);

    Platform::SimulatedAudioDevice device;
    const auto clips = Platform::LoadAudioFolder(device, resources, "audio/sfx", log);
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
TEST(MixerAudio, PlaysAClipOnItsOwnChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto device = Platform::MixerAudioDevice::Open(error);
    ASSERT_TRUE(device) << error;

    EXPECT_FALSE(device->DecodeClip("bad", std::vector<std::uint8_t>{1, 2, 3}, error));
    auto clip = device->DecodeClip("beep", Wav(4410), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->Length(), 0.1, 0.01);

    auto first = device->CreateSource();
    auto second = device->CreateSource();
    first->SetClip(clip);
    first->SetVolume(0.5f);
    first->Play();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    for (int i = 0; i < 100 && first->IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(first->IsPlaying());

    first->Play();
    device.reset();
    EXPECT_FALSE(first->IsPlaying()) << "a source that outlives its device is silent, and safe";
}

}  // namespace
