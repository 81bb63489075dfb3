/*
 * Drives sound effects and music through the real audio system against a simulated device, in
 * steps of one sixtieth of a second. A test first calls StartEngine, which loads a scene whose
 * engine creates the audio system and then fills the audio, sfx and bgm pointers. After that it
 * requests sounds or changes scene, advances with Frames, and compares the device's play counts
 * with the state of the pooled players or the music player. Clip lengths, delays and fade speeds
 * are all counted in frames, so the expected numbers below depend on the lengths written in SetUp.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/audio/BgmManager.h"
#include "kestrum/audio/CSound.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "support/WorldFixture.h"

namespace {

using namespace Kestrum::Audio;

constexpr float kFrame = 1.0f / 60.0f;

// The world's simulated device, a few clips of whole-frame lengths, and an engine whose only
// system is the audio system with a pool of three effect players.
class AudioTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    Platform::SimulatedAudioDevice device;
    // These three pointers are null until StartEngine has run. They do not own what they point to
    // and must not be used once TearDown has reset the world.
    AudioSystem* audio = nullptr;
    SfxManager* sfx = nullptr;
    BgmManager* bgm = nullptr;

    void SetUp() override {
        WriteClip("audio/sfx/button.wav", 6);      // 0.1 s
        WriteClip("audio/sfx/fireworks.wav", 30);  // 0.5 s
        WriteClip("audio/sfx/cling.wav", 12);
        WriteClip("audio/bgm/menu.wav", 120);      // 2 s
        WriteClip("audio/bgm/game.wav", 180);
        WriteClip("audio/bgm/credits.wav", 60);
        resources.AddRoot(assets.path);
        world->SetAudioDevice(device);
    }
    // The device is a member of this derived fixture, so it would be destroyed before the base
    // fixture's world. Resetting the world here ends it while the device it was given still
    // exists.
    void TearDown() override { world.reset(); }

    // Writes a silent mono clip that lasts an exact number of frames: 6 frames give 6 * 735 = 4410
    // samples, or 0.1 s at 44100 Hz. As the samples are all zero, tests judge playback by counts
    // and states, not by content.
    void WriteClip(const std::string& path, int frames) {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 735, 0);  // 44100 / 60 per frame
        ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / path, Platform::EncodeWavPcm16(samples, 44100, 1)));
    }
    // Builds an audio system with three effect players and loads it through a scene. The load is
    // carried out by ProcessPendingLoad and no frame runs here, so a test's first Frames call is
    // the first update. A failed ASSERT only leaves this helper, and the calling test would go on
    // with null pointers.
    void StartEngine(std::vector<BgmLevelsData> playlists = {}) {
        AudioSystemSetup setup;
        setup.m_playlists = std::move(playlists);
        setup.m_effectPlayers = 3;
        const Platform::ObjectTemplate system = BuildAudioSystem(setup);
        world->RegisterScene("Audio", [system](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = {system};
        });
        world->LoadScene("Audio");
        world->ProcessPendingLoad();
        audio = Kestrum::Core::KesEngine::Instance()->GetSystem<AudioSystem>();
        ASSERT_NE(audio, nullptr);
        sfx = audio->GetManager<SfxManager>();
        bgm = audio->GetManager<BgmManager>();
        ASSERT_TRUE(sfx && bgm);
    }
    // Frames until the predicate holds (at most limit); the number of frames it took.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The predicate is tested before each frame, so one that already holds gives 0. A result
        // equal to the limit may mean that it never held, so callers check the state afterwards.
        int frames = 0;
        while (!done() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Counts players by the active state of their owning object, not by whether they sound,
    // because that is how the pool marks a player as taken.
    int BusyPlayers() const {
        int busy = 0;
        for (CSound* sound : sfx->m_sources) busy += sound->Owner().ActiveSelf() ? 1 : 0;
        return busy;
    }
    // Music runs on one player that is reused for each track, so the reference stays the same
    // while its audio name changes.
    CSound& MusicPlayer() const { return *bgm->m_sourceSound; }
};

TEST_F(AudioTest, TheSystemFindsBothManagersAndStartsWithEveryEffectPlayerFree) {
    StartEngine();
    EXPECT_EQ(audio->Managers().size(), 2u);
    EXPECT_EQ(BusyPlayers(), 0);
    // An index of -1 means that no playlist has been chosen; only a scene change picks one.
    EXPECT_EQ(bgm->CurrentIndex(), -1);
    EXPECT_TRUE(Errors().empty());
}

// A play count of -1 repeats without end. The one second delay is 60 frames, so the sound is
// silent at frame 59 and heard by frame 61. At frame 161 a 30-frame clip has started about frames
// 61, 91, 121 and 151, which makes four plays, with the next not due until about 181.
TEST_F(AudioTest, AnEndlessSoundWithADelayIsSilentFirstAndRepeatsUntilStopped) {
    StartEngine();
    sfx->SetVolume(1);
    sfx->PlaySound("fireworks", -1, 1.0f, false, nullptr);
    Frames(59);
    EXPECT_FALSE(sfx->IsSoundPlaying("fireworks")) << "silent during the first second";
    EXPECT_EQ(device.PlaysOf("fireworks"), 0);
    Frames(2);
    EXPECT_TRUE(sfx->IsSoundPlaying("fireworks"));
    Frames(100);  // three and a bit clip lengths
    EXPECT_EQ(device.PlaysOf("fireworks"), 4);
    EXPECT_TRUE(sfx->IsSoundPlaying("fireworks"));

    sfx->StopAllAudio();
    EXPECT_FALSE(sfx->IsSoundPlaying("fireworks"));
    // Sixty frames are two clip lengths, so a repeat that survived the stop would raise the count
    // above four.
    Frames(60);
    EXPECT_EQ(device.PlaysOf("fireworks"), 4);
    EXPECT_EQ(BusyPlayers(), 0);
}

TEST_F(AudioTest, StoppingDuringTheDelayFreesThePlayerAndNothingIsHeard) {
    StartEngine();
    bool stopped = false;
    sfx->PlaySound("fireworks", -1, 1.0f, false, [&stopped] { stopped = true; });
    Frames(30);
    sfx->StopAllAudio();
    EXPECT_EQ(BusyPlayers(), 0);
    // The delay would have ended at frame 60. Running on to frame 150 shows that neither the delay
    // nor the callback outlives the stop.
    Frames(120);
    EXPECT_EQ(device.PlaysOf("fireworks"), 0);
    EXPECT_FALSE(stopped) << "a stopped sound never runs its stop callback";
}

TEST_F(AudioTest, TheStopCallbackRunsOnceWhenTheLastPlayEndsAndThePlayerIsFreeInThatUpdate) {
    StartEngine();
    int calls = 0;
    int busyWhenCalled = -1;
    sfx->PlaySound("button", 1, 0.0f, false, [&] { ++calls; });
    // With the whole pool free, the request takes the first player.
    CSound* player = sfx->m_sources[0];
    // Checked right after the frame that ran the callback.
    const int frames = FramesUntil([&] { return calls > 0; });
    busyWhenCalled = player->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(frames, 7) << "one frame to start, six frames of sound";
    EXPECT_EQ(busyWhenCalled, 0);
    // Five more clip lengths pass, so a second play or a second callback would be noticed.
    Frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(device.PlaysOf("button"), 1);
}

// The 0.25 s delay is 15 frames: nothing has happened after 10, and after 20 the callback has run
// and the player is free again, although the device was never asked to play.
TEST_F(AudioTest, APlayCountOfZeroIsNeverHeardButStillCallsBackAfterTheDelay) {
    StartEngine();
    bool called = false;
    sfx->PlaySound("button", 0, 0.25f, false, [&] { called = true; });
    Frames(10);
    EXPECT_FALSE(called);
    Frames(10);
    EXPECT_TRUE(called);
    EXPECT_EQ(device.PlaysOf("button"), 0);
    EXPECT_EQ(BusyPlayers(), 0);
}

TEST_F(AudioTest, AFullPoolIgnoresFurtherRequestsAndUnknownNamesAreIgnored) {
    StartEngine();
    // Endless sounds cannot be made to give way, so these three hold the pool for the whole test.
    // Both later requests are dropped together with their callbacks.
    for (int i = 0; i < 3; ++i) sfx->PlaySound("fireworks", -1, 0.0f, false, nullptr);
    bool called = false;
    sfx->PlaySound("button", 1, 0.0f, false, [&] { called = true; });
    sfx->PlaySound("no-such-clip", 1, 0.0f, false, [&] { called = true; });
    Frames(60);
    EXPECT_EQ(BusyPlayers(), 3);
    EXPECT_EQ(device.PlaysOf("button"), 0);
    EXPECT_FALSE(called);
    for (CSound* sound : sfx->m_sources) EXPECT_EQ(sound->GetAudioName(), "fireworks");
}

TEST_F(AudioTest, AFullPoolGivesUpItsOldestShortOneShotButNeverALongEndlessOrAwaitedSound) {
    StartEngine();
    sfx->m_shortSoundSeconds = 0.3f;  // button (0.1 s) and cling (0.2 s) are short, fireworks (0.5 s) is not
    // Lists the clip held by each player in pool order, so the checks show which player was reused
    // as well as what it now holds.
    const auto names = [this] {
        std::vector<std::string> held;
        for (CSound* sound : sfx->m_sources) held.emplace_back(sound->GetAudioName());
        return held;
    };
    // This button starts a frame before the cling, which makes it the older of the two short
    // one-shots.
    sfx->PlaySound("button", 1, 0.0f, false, nullptr);
    Frames(1);
    sfx->PlaySound("cling", 1, 0.0f, false, nullptr);
    sfx->PlaySound("fireworks", 1, 0.0f, false, nullptr);
    Frames(1);
    // The pool holds button, cling and fireworks. The button in the first player gives way, and
    // the endless sound keeps that place even while its delay is still silent.
    sfx->PlaySound("fireworks", -1, 1.0f, false, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"fireworks", "cling", "fireworks"})) << "the oldest blip made way";
    // Only the cling may be given up now: one fireworks is endless and the other is longer than
    // 0.3 s. The new button therefore lands in the second player.
    sfx->PlaySound("button", 1, 0.0f, false, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"fireworks", "button", "fireworks"}));
    Frames(1);
    EXPECT_EQ(device.PlaysOf("cling"), 1);
    EXPECT_EQ(device.PlaysOf("button"), 2);

    // A blip that somebody waits for is kept like a long sound; with nothing else to give up, a
    // request is dropped and every busy sound plays on.
    sfx->StopAllAudio();
    bool called = false;
    sfx->PlaySound("fireworks", 1, 0.0f, false, nullptr);
    sfx->PlaySound("fireworks", -1, 0.0f, false, nullptr);
    sfx->PlaySound("button", 1, 0.0f, false, [&called] { called = true; });
    // The button is short, but it has a callback, so this cling finds nothing to replace. Its play
    // count stays at the 1 reached earlier.
    sfx->PlaySound("cling", 1, 0.0f, false, nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"fireworks", "fireworks", "button"}));
    Frames(10);
    EXPECT_TRUE(called);
    EXPECT_EQ(device.PlaysOf("cling"), 1);
}

// The same clip is started at most once per frame. Three copies give counts of 1, 2 and 3 after
// three frames, and the fourth frame adds nothing.
TEST_F(AudioTest, CopiesOfAClipAskedForInOneFrameStartAFrameApart) {
    StartEngine();
    for (int i = 0; i < 3; ++i) sfx->PlaySound("button", 1, 0.0f, false, nullptr);
    std::vector<int> plays;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        plays.push_back(device.PlaysOf("button"));
    }
    EXPECT_EQ(plays, (std::vector<int>{1, 2, 3, 3}));

    // The last copy starts in frame 3 and lasts six frames, so ten more frames free the pool for
    // the next two requests.
    Frames(10);
    sfx->PlaySound("button", 1, 0.0f, false, nullptr);
    sfx->PlaySound("cling", 1, 0.0f, false, nullptr);
    Frames(1);
    EXPECT_EQ(device.PlaysOf("button"), 4) << "a copy asked for in a later frame starts at once";
    EXPECT_EQ(device.PlaysOf("cling"), 1) << "and so does another clip in the same frame";
}

TEST_F(AudioTest, SoundRequestsCountRepeatsStopAndStayUnique) {
    StartEngine();
    SfxData thrice("button");
    // The loop count is the number of repeats after the first play, so 2 gives three plays, unlike
    // the play count passed directly to PlaySound. Three plays of six frames fit easily into the
    // 60 that follow.
    thrice.m_loopCount = 2;
    sfx->PlaySound(thrice);
    Frames(60);
    EXPECT_EQ(device.PlaysOf("button"), 3);
    EXPECT_EQ(BusyPlayers(), 0);

    SfxData endless("cling");
    // Any negative loop count is meant here, not just -1: ten clip lengths later the sound is
    // still repeating.
    endless.m_loopCount = -5;
    sfx->PlaySound(endless);
    Frames(12 * 10 + 1);
    EXPECT_GE(device.PlaysOf("cling"), 10);
    SfxData unique("cling");
    unique.m_shouldUnique = true;
    sfx->PlaySound(unique);
    EXPECT_EQ(BusyPlayers(), 1) << "no second player while cling plays";

    SfxData stop("cling");
    stop.m_shouldStop = true;
    const int before = device.PlaysOf("cling");
    sfx->PlaySound(stop);
    EXPECT_EQ(BusyPlayers(), 0);
    Frames(30);
    EXPECT_EQ(device.PlaysOf("cling"), before) << "a stop request plays nothing";

    // The stop request emptied the pool, so the unique request that was refused before is now
    // accepted.
    sfx->PlaySound(unique);
    Frames(2);
    EXPECT_TRUE(sfx->IsSoundPlaying("cling")) << "once the clip has ended the same request plays";
    // A request built without a clip name takes no player, so only the cling stays busy.
    sfx->PlaySound(SfxData());
    EXPECT_EQ(BusyPlayers(), 1);
}

TEST_F(AudioTest, FadingOutByNameResetsEachPlayerWhenItIsSilent) {
    StartEngine();
    // Without this the maximum volume would still be 0 and there would be nothing to fade.
    sfx->SetVolume(1);
    sfx->PlaySound("fireworks", -1, 0.0f, false, nullptr);
    sfx->PlaySound("fireworks", -1, 0.0f, false, nullptr);
    sfx->PlaySound("button", -1, 0.0f, false, nullptr);
    // Copies of one clip start a frame apart, so two frames are needed before both fireworks
    // sound.
    Frames(2);
    sfx->StopAudioByName("fireworks", true, 2.0f);  // half a second to silence
    // At 2 units per second the fade from 1 takes 30 frames. After 20 all three players are still
    // busy; after 40 the two fireworks players are free and the button plays on.
    Frames(20);
    EXPECT_EQ(BusyPlayers(), 3);
    Frames(20);
    EXPECT_EQ(BusyPlayers(), 1);
    EXPECT_TRUE(sfx->IsSoundPlaying("button"));
}

TEST_F(AudioTest, VolumeZeroEndsAFadeInAtOnceAndBeforeAnyVolumeWriteTheMaximumIsZero) {
    StartEngine();
    CSound* first = sfx->m_sources[0];
    EXPECT_EQ(first->MaxVolume(), 0.0f);
    sfx->PlaySound("fireworks", 1, 0.0f, true, nullptr);
    // The maximum is still 0, so the fade-in has reached its target as soon as it runs and ends
    // there.
    Frames(3);
    EXPECT_EQ(first->FadeState(), AudioFadeType::NONE);
    EXPECT_EQ(first->Volume(), 0.0f);
    sfx->StopAllAudio();
    EXPECT_EQ(first->Source().Volume(), 0.0f) << "a reset restores the maximum, which is still 0";

    sfx->SetVolume(1);
    sfx->PlaySound("fireworks", 1, 0.0f, true, nullptr);
    // Twenty frames at 0.5 units per second reach about 0.167, so the fade is still under way when
    // the volume is set to 0 below. The clip lasts 30 frames and has not ended either.
    Frames(20);  // 0.5 volume units per second
    EXPECT_NEAR(first->Volume(), 20 * 0.5f / 60, 0.01f);
    sfx->SetVolume(0);
    EXPECT_EQ(first->MaxVolume(), 0.0f);
    Frames(1);
    EXPECT_EQ(first->FadeState(), AudioFadeType::NONE);
    EXPECT_EQ(first->Volume(), 0.0f);
}

TEST_F(AudioTest, MusicFollowsTheSceneAndCyclesItsPlaylist) {
    StartEngine({BgmLevelsData{{{"menu", 1, true, 0.0f}, {"credits", 1, true, 0.0f}}},
                 BgmLevelsData{{{"game", -1, true, 0.5f}}}});
    bgm->SetVolume(1);
    audio->OnChangeScene(0);
    Frames(2);
    EXPECT_TRUE(MusicPlayer().IsPlaying());
    EXPECT_EQ(MusicPlayer().GetAudioName(), "menu");
    Frames(50);
    EXPECT_NEAR(MusicPlayer().Volume(), 52 / 60.0f, 0.02f) << "fades in at one unit per second";
    // This brings the total to 67 frames, past the 60 that the fade-in needs. A fade seen after
    // the repeated scene change could then only come from a restart.
    Frames(15);

    audio->OnChangeScene(0);
    EXPECT_EQ(MusicPlayer().FadeState(), AudioFadeType::NONE) << "the same scene leaves the music alone";
    EXPECT_EQ(device.PlaysOf("menu"), 1);

    // Each track plays once: menu lasts 120 frames and credits 60, so both waits end well within
    // the 600-frame limit.
    FramesUntil([&] { return MusicPlayer().GetAudioName() == "credits" && MusicPlayer().IsPlaying(); });
    EXPECT_EQ(bgm->CurrentTrack(), 1);
    FramesUntil([&] { return MusicPlayer().GetAudioName() == "menu"; });
    EXPECT_EQ(bgm->CurrentTrack(), 0) << "the playlist wraps";

    audio->OnChangeScene(5);
    EXPECT_EQ(bgm->CurrentIndex(), 0) << "a scene without a playlist keeps the music";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(AudioTest, TwoQuickSceneChangesFadeTheOldTrackOutAndStartOnlyTheSecond) {
    StartEngine({BgmLevelsData{{{"menu", -1, true, 0.0f}}}, BgmLevelsData{{{"game", -1, true, 0.0f}}},
                 BgmLevelsData{{{"credits", -1, true, 0.0f}}}});
    bgm->SetVolume(1);
    audio->OnChangeScene(0);
    // Seventy frames complete the one second fade-in, so the fade-out below starts from full
    // volume.
    Frames(70);
    ASSERT_GT(MusicPlayer().Volume(), 0.9f);

    audio->OnChangeScene(1);
    Frames(10);
    // The second change only replaces the track that is waiting. The running fade-out goes on, and
    // 10 of its 60 frames are already spent, which leaves about 50.
    audio->OnChangeScene(2);
    EXPECT_EQ(MusicPlayer().FadeState(), AudioFadeType::OUT);
    const int frames = FramesUntil([&] { return MusicPlayer().GetAudioName() != "menu"; });
    EXPECT_NEAR(frames, 50, 3) << "one volume unit per second";
    Frames(40);
    EXPECT_EQ(MusicPlayer().GetAudioName(), "credits");
    EXPECT_EQ(device.PlaysOf("game"), 0);
    EXPECT_NEAR(MusicPlayer().Volume(), 40 / 60.0f, 0.05f) << "the new track fades in";
}

// The fade-out leaves the shared player at volume 0. A track without a fade-in must therefore be
// set back to the maximum of 0.8, or it would play silently.
TEST_F(AudioTest, ATrackThatDoesNotFadeInAfterAFadeOutPlaysAtTheMaximumVolume) {
    StartEngine({BgmLevelsData{{{"menu", -1, true, 0.0f}}}, BgmLevelsData{{{"game", -1, false, 0.0f}}}});
    bgm->SetVolume(0.8f);
    audio->OnChangeScene(0);
    Frames(70);
    audio->OnChangeScene(1);
    FramesUntil([&] { return MusicPlayer().GetAudioName() == "game"; });
    Frames(2);
    EXPECT_TRUE(MusicPlayer().IsPlaying());
    EXPECT_FLOAT_EQ(MusicPlayer().Volume(), 0.8f);
}

TEST_F(AudioTest, StoppedMusicStaysOffUntilAnotherSceneAndMissingClipsAreSkipped) {
    StartEngine({BgmLevelsData{{{"menu", 1, true, 0.0f}}},
                 BgmLevelsData{{{"no-such-track", 1, true, 0.0f}, {"game", 1, true, 0.0f}}}});
    bgm->SetVolume(1);
    audio->OnChangeScene(0);
    Frames(5);
    bgm->Stop();
    // The menu clip lasts 120 frames and its playlist would wrap, so 300 frames leave time for an
    // unwanted restart.
    Frames(300);
    EXPECT_FALSE(MusicPlayer().IsPlaying());
    EXPECT_EQ(device.PlaysOf("menu"), 1);

    audio->OnChangeScene(1);
    Frames(5);
    EXPECT_EQ(MusicPlayer().GetAudioName(), "game") << "the missing track is skipped";
    EXPECT_TRUE(MusicPlayer().IsPlaying());
}

}  // namespace
