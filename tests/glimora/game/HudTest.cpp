// The HUD buttons of the puzzle screen as the scene setup builds them, driven the way the game
// controller drives them: found under the canvas, initialised, started, updated, sent messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "glimora/word/setup/HudSetup.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/generics/CMessenger.h"
#include "kestrum/monetization/ads/core/AdRewardManager.h"
#include "kestrum/monetization/ads/core/AdSystem.h"
#include "kestrum/monetization/ads/core/AdSystemTemplate.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/audio/WavFile.h"
#include "platform/files/Files.h"
#include "platform/host/sdl/SdlRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"

namespace {

using namespace Glimora::Word;
namespace WA = Kestrum::Word::Assembling;
using Kestrum::Monetization::AdRewardManager;
using Platform::SceneObject;
using Platform::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the game controller: records what the buttons ask for, and takes and refuses
// paid hints the way the controller does, announcing the new balance.
class RecordingController : public WA::IGameCoreController {
public:
    explicit RecordingController(Kestrum::Generic::CMessenger& messenger) : m_messenger(messenger) {}

    bool IsPlayable() const override { return playable; }
    bool AssembleWord(const std::string&) override { return false; }
    bool UseHint(bool isFree) override {
        hints.push_back(isFree);
        if (!playable) return false;
        if (!isFree) {
            if (coins < kFee) return false;
            m_messenger.BroadcastMessage(WA::CoinsUpdatedEv(WA::RangeData(coins, coins - kFee)));
            coins -= kFee;
        }
        return true;
    }
    void SetNextLevel() override { ++nextLevels; }
    void ClaimBonus() override { ++bonusClaims; }

    static constexpr int kFee = 100;
    bool playable = true;
    int coins = 0;
    std::vector<bool> hints;  // isFree of every hint asked for
    int nextLevels = 0;
    int bonusClaims = 0;

private:
    Kestrum::Generic::CMessenger& m_messenger;
};

// What the scene starter offers: only the engine.
class EngineOnlyStarter : public Kestrum::Core::ISceneStarter {
public:
    Kestrum::Core::KesEngine* Engine() const override { return Kestrum::Core::KesEngine::Instance(); }
    const std::vector<Kestrum::Core::ISceneController*>& Controllers() const override { return m_none; }

private:
    std::vector<Kestrum::Core::ISceneController*> m_none;
};

// An ad service that starts every video it is asked for; the test decides when it is watched.
class FakeVideoService : public Kestrum::Monetization::IReward {
public:
    int Order() const override { return 0; }
    bool ShowReward(Kestrum::Monetization::IRewardAdListener* listener) override {
        ++shows;
        watcher = listener;
        return true;
    }
    bool IsRewardReady() const override { return true; }
    void FinishWatching() const { watcher->OnRewarded(); }

    int shows = 0;
    Kestrum::Monetization::IRewardAdListener* watcher = nullptr;
};

// A game scene with the engine (audio on a simulated device, the ad system), a canvas at one
// pixel per unit and the HUD on it, and a small stand-in for the controller's loop.
class HudTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempDirectory assets;
    Platform::SimulatedAudioDevice device;
    Platform::SpriteStore sprites;  // empty: the logic does not depend on the art
    Kestrum::Generic::CMessenger messenger{log};
    RecordingController controller{messenger};
    EngineOnlyStarter starter;
    Platform::InputSystem input{*world};
    std::vector<WA::IUpdateableObject*> updateables;
    std::vector<WA::IGameStateable*> stateables;
    SceneObject* canvas = nullptr;
    SceneObject* bubble = nullptr;

    void SetUp() override {
        for (const char* clip : {"cling", "exist", "button"}) WriteClip(clip);
        resources.AddRoot(assets.path);
        world->SetAudioDevice(device);
        world->SetScreenSize({1080, 1920});
        Kestrum::Audio::AudioSystemSetup audio;
        audio.m_effectPlayers = 6;
        const std::vector<Platform::ObjectTemplate> systems{Kestrum::Audio::BuildAudioSystem(audio),
                                                            Kestrum::Monetization::BuildAdSystem({})};
        world->RegisterScene("Game", [this, systems](Platform::World& w) {
            w.CreateObject("KesEngine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = systems;
            canvas = &w.CreateObject("Canvas");
            canvas->AddComponent<Platform::Canvas>();
            bubble = &canvas->CreateChild("WordBubble");
            bubble->SetActive(false);
            BuildHud(*canvas, sprites, *bubble);
        });
        world->LoadScene("Game");
        world->ProcessPendingLoad();
    }
    void TearDown() override { world.reset(); }

    void WriteClip(const std::string& name) {
        const std::vector<std::int16_t> samples(4410, 0);  // 0.1 s
        ASSERT_TRUE(Platform::Files::WriteBytes(assets.path / "audio/sfx" / (name + ".wav"),
                                                Platform::EncodeWavPcm16(samples, 44100, 1)));
    }

    // What the game controller does when the scene starts, then at the puzzle's start.
    void StartPuzzle(int coins) {
        controller.coins = coins;
        for (WA::IGameObject* object : canvas->GetComponentsInChildren<WA::IGameObject>(true)) {
            object->InitObject(starter);
            if (auto* c = dynamic_cast<WA::IGameControllerObject*>(object)) c->SetCoreController(&controller);
            if (auto* u = dynamic_cast<WA::IUpdateableObject*>(object)) updateables.push_back(u);
            if (auto* s = dynamic_cast<WA::IGameStateable*>(object)) stateables.push_back(s);
            if (auto* o = dynamic_cast<Kestrum::Generic::IObserver<>*>(object)) messenger.AddObserver(o);
        }
        WA::InitGameData data;
        data.Coins = coins;
        data.HintsFee = RecordingController::kFee;
        for (WA::IGameObject* object : canvas->GetComponentsInChildren<WA::IGameObject>(true)) object->OnStartGame(data);
    }
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            world->Tick(kFrame);
            for (WA::IUpdateableObject* u : updateables) u->UpdateObject(kFrame);
        }
    }
    // One frame of the post-game phase; true while some object still plays out.
    bool PostGameFrame() {
        world->Tick(kFrame);
        bool busy = false;
        for (WA::IGameStateable* s : stateables) busy = s->OnPostGamePlay(kFrame) || busy;
        return busy;
    }
    // Canvas units from the centre to screen pixels.
    void Tap(Vector2 at) {
        const Vector2 screen{540.0f + at.x, 960.0f + at.y};
        input.PointerDown(0, screen);
        input.PointerUp(0, screen);
    }
    template <class T>
    T& Find() {
        T* found = canvas->GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    std::string CoinText() { return Find<GWButtonCoins>().m_coinText->text; }
    std::string Notice() { return Find<GWNotice>().ShownText(); }
    // Whether the button's own tweens of that identifier are running.
    static bool Playing(const SceneObject& button, const std::string& id) {
        for (const auto* tween : button.GetComponents<Kestrum::Tween::ITween>())
            if (tween->TweenId() == id && tween->IsPlaying()) return true;
        return false;
    }
    AdRewardManager& RewardManager() {
        return *Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Monetization::AdSystem>()->GetManager<AdRewardManager>();
    }
    // The identifiers of the extra-word button's running tweens.
    std::vector<std::string> RunningExtraWordTweens() {
        std::vector<std::string> ids;
        for (const Kestrum::Tween::ITween* tween : Find<GWButtonExtraWord>().Tweener()->Player().Nodes())
            ids.push_back(tween->TweenId());
        return ids;
    }
};

const Vector2 kCoinCounterCentre{540.0f + kCoinCounterOffset.x, 960.0f + kCoinCounterOffset.y};

TEST_F(HudTest, PaidHintsShowTheFeeAndTheNewBalanceAtOnceUntilTheCoinsRunShort) {
    StartPuzzle(250);
    EXPECT_EQ(Find<GWButtonHint>().m_textFee->text, "100");
    EXPECT_EQ(CoinText(), "250");

    Tap(kHintButtonPosition);
    EXPECT_EQ(controller.hints, std::vector<bool>{false});
    EXPECT_EQ(CoinText(), "150") << "no animation: the balance jumps in the tap itself";
    Tap(kHintButtonPosition);
    EXPECT_EQ(CoinText(), "50");
    // 50 coins do not cover the fee: the controller refuses and nothing changes but the answer.
    EXPECT_EQ(Notice(), "");
    Tap(kHintButtonPosition);
    EXPECT_EQ(controller.hints.size(), 3u);
    EXPECT_EQ(CoinText(), "50");
    EXPECT_EQ(Notice(), GWButtonHint::kNotEnoughCoins) << "no video to offer instead";
    EXPECT_TRUE(Playing(Find<GWButtonHint>().Owner(), GWButtonHint::kTweenRefused)) << "the button shakes";
    Play(200);
    EXPECT_EQ(Notice(), "") << "the message passes";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HudTest, APaidHintRefusedWhileAVideoIsReadyOffersTheFreeHint) {
    RewardManager().Add(std::make_shared<FakeVideoService>());
    StartPuzzle(30);
    Tap(kHintButtonPosition);
    EXPECT_EQ(Notice(), GWButtonHint::kNotEnoughCoinsTryVideo);
    EXPECT_TRUE(Playing(Find<GWButtonFreeHints>().Owner(), GWButtonFreeHints::kTweenOffer));
    // While a word is being formed the bubble has the place: the message steps aside.
    Play(20);
    const auto* group = Find<GWNotice>().m_group;
    EXPECT_EQ(group->alpha, 1.0f);
    bubble->SetActive(true);
    Play(1);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->blocksRaycasts) << "it never takes a touch";

    // A refusal once the puzzle is over is no matter of coins: no answer.
    Find<GWNotice>().Hide();
    controller.playable = false;
    Tap(kHintButtonPosition);
    EXPECT_EQ(Notice(), "");
}

TEST_F(HudTest, AFreeHintComesOnlyAfterTheVideoIsWatchedAndItsRewardHandedOn) {
    auto service = std::make_shared<FakeVideoService>();
    RewardManager().Add(service);
    StartPuzzle(0);

    Tap(kFreeHintButtonPosition);
    ASSERT_EQ(service->shows, 1);
    Play(30);
    EXPECT_TRUE(controller.hints.empty()) << "the video was not watched";

    service->FinishWatching();
    Play(3);  // 0.05 s: the reward waits a little longer than that
    EXPECT_TRUE(controller.hints.empty());
    Play(10);
    EXPECT_EQ(controller.hints, std::vector<bool>{true}) << "one free hint, asked for from the frame update";
    Play(30);
    EXPECT_EQ(controller.hints.size(), 1u);
    EXPECT_EQ(CoinText(), "0");
}

TEST_F(HudTest, AFreeHintTapWithoutAVideoGivesNoHintAndSaysSo) {
    StartPuzzle(0);
    Tap(kFreeHintButtonPosition);
    Play(30);
    EXPECT_TRUE(controller.hints.empty());
    EXPECT_EQ(RewardManager().RewardListener(), nullptr);
    EXPECT_EQ(Notice(), GWButtonFreeHints::kNoVideo);
}

TEST_F(HudTest, ARewardThatArrivesAfterTheButtonIsGoneReachesNobody) {
    auto service = std::make_shared<FakeVideoService>();
    RewardManager().Add(service);
    StartPuzzle(0);
    Tap(kFreeHintButtonPosition);
    ASSERT_EQ(RewardManager().RewardListener(), &Find<GWButtonFreeHints>());

    // The player leaves the puzzle while the video still plays.
    world->Destroy(Find<GWButtonFreeHints>().Owner());
    updateables.clear();
    Play(1);
    EXPECT_EQ(RewardManager().RewardListener(), nullptr);
    service->FinishWatching();
    Play(20);
    EXPECT_TRUE(controller.hints.empty());
}

TEST_F(HudTest, ANewExtraWordShowsPlusOneAndItsCoinSoundFollowsHalfASecondLater) {
    StartPuzzle(0);
    messenger.BroadcastMessage(WA::ExtraWordNewEv("tea"));
    EXPECT_EQ(Find<GWButtonExtraWord>().m_text->text, "+1");
    const std::vector<std::string> running = RunningExtraWordTweens();
    ASSERT_FALSE(running.empty());
    for (const std::string& id : running) EXPECT_EQ(id, "new_word");

    Play(27);  // 0.45 s
    EXPECT_EQ(device.PlaysOf("cling"), 0);
    Play(9);  // 0.6 s
    EXPECT_EQ(device.PlaysOf("cling"), 1);
    EXPECT_EQ(device.PlaysOf("exist"), 0);
}

TEST_F(HudTest, AnExtraWordFoundAgainShakesAndSoundsWithoutTouchingTheLabel) {
    StartPuzzle(0);
    messenger.BroadcastMessage(WA::ExtraWordExistEv("tea"));
    EXPECT_EQ(Find<GWButtonExtraWord>().m_text->text, "") << "never found as new: still no label";
    for (const std::string& id : RunningExtraWordTweens()) EXPECT_EQ(id, "exist_word");
    Play(2);
    EXPECT_EQ(device.PlaysOf("exist"), 1) << "without delay";

    messenger.BroadcastMessage(WA::ExtraWordNewEv("tea"));
    Play(120);
    EXPECT_TRUE(RunningExtraWordTweens().empty());
    messenger.BroadcastMessage(WA::ExtraWordExistEv("tea"));
    EXPECT_EQ(Find<GWButtonExtraWord>().m_text->text, "+1");
    ASSERT_FALSE(RunningExtraWordTweens().empty());
    for (const std::string& id : RunningExtraWordTweens()) EXPECT_EQ(id, "exist_word");
    Play(120);
    EXPECT_EQ(device.PlaysOf("exist"), 2);
    EXPECT_EQ(device.PlaysOf("cling"), 1) << "only the new word rang the coin";
}

TEST_F(HudTest, TheSolvedPuzzlesExtraWordCoinsLandOneAfterAnotherBeforeTheEndingMayOpen) {
    StartPuzzle(5);
    SceneObject& counter = Find<GWButtonCoins>().Owner();
    const std::size_t childrenBefore = counter.ChildCount();
    messenger.BroadcastMessage(WA::ExtraWordEndEv(3));
    EXPECT_EQ(counter.ChildCount(), childrenBefore + 2) << "the template flies first, then two copies of it";

    // Frame by frame: when the count changes, when the coin sound starts, when the counter is done.
    std::vector<std::string> counts;
    std::vector<int> countFrames, clingFrames;
    int doneFrame = -1;
    for (int frame = 0; frame < 600 && doneFrame < 0; ++frame) {
        const int clingsBefore = device.PlaysOf("cling");
        const bool busy = PostGameFrame();
        if (device.PlaysOf("cling") != clingsBefore) clingFrames.push_back(frame);
        if (counts.empty() ? CoinText() != "5" : CoinText() != counts.back()) {
            counts.push_back(CoinText());
            countFrames.push_back(frame);
        }
        if (!busy) doneFrame = frame;
    }
    const int clingsBefore = device.PlaysOf("cling");
    world->Tick(kFrame);
    if (device.PlaysOf("cling") != clingsBefore) clingFrames.push_back(doneFrame + 1);
    EXPECT_EQ(counts, (std::vector<std::string>{"6", "7", "8"}));
    ASSERT_EQ(countFrames.size(), 3u);
    // Each coin flies for a good part of a second, and only after the one before it has landed.
    EXPECT_GT(countFrames[0], 15);
    EXPECT_GT(countFrames[1] - countFrames[0], 15);
    EXPECT_GT(countFrames[2] - countFrames[1], 15);
    EXPECT_EQ(doneFrame, countFrames[2]) << "the ending may open as the last coin lands";
    // The sound of a landing coin starts in the next frame's audio update.
    EXPECT_EQ(clingFrames, (std::vector<int>{countFrames[0] + 1, countFrames[1] + 1, countFrames[2] + 1}));
    EXPECT_TRUE(Errors().empty());
}

// A puzzle's extra words can run into the hundreds: each coin waits only for the one before it,
// never for all the coins before that, and the count stops at the most a player holds.
TEST_F(HudTest, EveryCoinOfALongCountUpLandsAtTheSamePaceUpToTheMostCoinsShown) {
    StartPuzzle(WA::Constants::CoinsMax - 30);
    messenger.BroadcastMessage(WA::ExtraWordEndEv(40));
    std::vector<int> landings;
    std::string shown = CoinText();
    for (int frame = 0; frame < 20000; ++frame) {
        const bool busy = PostGameFrame();
        if (CoinText() != shown) {
            landings.push_back(frame);
            shown = CoinText();
        }
        if (!busy) break;
    }
    ASSERT_EQ(landings.size(), 30u) << "the count stops at the most coins, the flights go on";
    EXPECT_EQ(CoinText(), std::to_string(WA::Constants::CoinsMax));
    EXPECT_EQ(Find<GWButtonCoins>().PendingCoins(), 0u);
    for (std::size_t i = 2; i < landings.size(); ++i)
        EXPECT_LE(landings[i] - landings[i - 1], landings[1] - landings[0] + 1) << "coin " << i;
}

TEST_F(HudTest, WithoutExtraWordsTheCounterIsDoneInTheFirstPostGameFrame) {
    StartPuzzle(42);
    const std::size_t childrenBefore = Find<GWButtonCoins>().Owner().ChildCount();
    messenger.BroadcastMessage(WA::ExtraWordEndEv(0));
    EXPECT_FALSE(PostGameFrame());
    EXPECT_EQ(CoinText(), "42");
    EXPECT_EQ(Find<GWButtonCoins>().Owner().ChildCount(), childrenBefore);
}

TEST_F(HudTest, ACounterSetUpWithoutAFlightStillCountsEveryCoin) {
    // Scene data without any tween under the counter: nothing flies, and no coin may be lost.
    SceneObject& bare = canvas->CreateChild("BareCounter");
    auto& counter = bare.AddComponent<GWButtonCoins>();
    counter.m_coinText = &bare.CreateChild("Count").AddComponent<Platform::Text>();
    counter.m_coinRef = &bare.CreateChild("Coin");
    StartPuzzle(5);
    messenger.BroadcastMessage(WA::ExtraWordEndEv(2));
    EXPECT_TRUE(counter.OnPostGamePlay(kFrame));
    EXPECT_EQ(counter.m_coinText->text, "6");
    EXPECT_FALSE(counter.OnPostGamePlay(kFrame)) << "one coin a frame";
    EXPECT_EQ(counter.m_coinText->text, "7");
}

TEST_F(HudTest, TappingTheCoinCounterDoesNothingAndTheBareExtraWordButtonNeither) {
    StartPuzzle(250);
    Tap(kCoinCounterCentre);
    Tap(kExtraWordButtonPosition);
    Play(30);
    EXPECT_TRUE(controller.hints.empty());
    EXPECT_EQ(CoinText(), "250");
    EXPECT_TRUE(RunningExtraWordTweens().empty());
}

// The build's art, drawn by tools/art next to the test binaries.
std::filesystem::path BuiltAssets() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    for (const std::filesystem::path& candidate :
         {exe.parent_path().parent_path() / "assets", std::filesystem::current_path() / ".." / "assets"})
        if (std::filesystem::exists(candidate / "sprites" / "manifest.json")) return candidate;
    return {};
}

void SaveArtifact(Platform::SdlRenderer& renderer, const std::filesystem::path& scratch, const std::string& name) {
    ASSERT_TRUE(renderer.SaveScreenshot(scratch / name));
    const std::filesystem::path artifacts = std::filesystem::current_path() / "tests_artifacts";
    std::filesystem::create_directories(artifacts);
    std::filesystem::copy_file(scratch / name, artifacts / name, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(HudTest, DrawsTheHudOverThePuzzleBackground) {
    const std::filesystem::path assetsDir = BuiltAssets();
    if (assetsDir.empty()) GTEST_SKIP() << "the build's sprites are not drawn";
    Platform::SpriteStore art;
    ASSERT_GT(art.LoadManifest(assetsDir, log), 0);
    Platform::RendererOptions options;  // 540 x 960
    auto renderer = Platform::SdlRenderer::Create(options, art, log);
    ASSERT_NE(renderer, nullptr);

    // A canvas of its own, with the stage's background and the HUD built from the real art.
    canvas->SetActive(false);
    world->SetScreenSize(renderer->OutputSize());
    SceneObject& screen = world->CreateObject("Screen");
    screen.AddComponent<Platform::Canvas>();
    SceneObject& background = screen.CreateChild("Background");
    background.Rect().anchorMin = {0, 0};
    background.Rect().anchorMax = {1, 1};
    background.Rect().sizeDelta = {0, 0};
    background.AddComponent<Platform::Image>().sprite = art.Find("bg", "new_york");
    canvas = &screen;
    const HudButtons hud = BuildHud(screen, art, *bubble);
    updateables.clear();
    stateables.clear();
    StartPuzzle(250);

    messenger.BroadcastMessage(WA::ExtraWordNewEv("tea"));
    Play(16);  // the "+1" on its way up
    renderer->DrawFrame(*world);
    SaveArtifact(*renderer, dataDir.path, "hud.png");

    Play(120);
    messenger.BroadcastMessage(WA::ExtraWordEndEv(2));
    for (int i = 0; i < 16; ++i) PostGameFrame();  // the first coin half way
    renderer->DrawFrame(*world);
    SaveArtifact(*renderer, dataDir.path, "hud_coin_flight.png");
    EXPECT_EQ(hud.coins.Coins(), 250);
    while (PostGameFrame()) {}
    EXPECT_EQ(hud.coins.Coins(), 252);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
