// A seeded soak of the real game, headless: every engine system, both scenes and the shipped
// assets run for many frames of 1/60 s, fed by SoakPlayer's random but seeded taps, drags, word
// swipes and keys. Every frame it checks that the coins never go negative, that the puzzle of the
// game scene is an unlocked sub-level of the progress, and that no scene object covers an ad or
// the rate prompt that shows; after every save it notices (and every --check-every frames) it
// loads the saved files through the game's serializer and checks them; every warning and error
// line of the log must be one of ExpectedSoakLines(); the heap (live blocks of the global
// operator new) must stay flat after the warm-up. At the end it prints what the session covered
// and fails unless it finished a puzzle, opened the level selection, showed an ad and showed the
// rate prompt.
//
// The full run, about 56 minutes of game time (6 to 15 s in a RelWithDebInfo build):
//   glimora_soak --frames 200000 --seed 20261223
// One such run gave: 69 menu and 242 game scene loads, 172 puzzles finished (stage 0 done, its
// bonus claimed once; 82 of 882 puzzles solved), 562 board words and 79 extra words found, 108
// hints, the level selection opened 73 times, 299 house ads shown, 32 rate prompts, 372 saves
// noticed and 586 checks of the saved files, no warning or error line; live heap peak 133.5 MiB,
// its floor 131.61 MiB in every window after the warm-up of 20,000 frames (+7 KB and +213 blocks
// from the first to the last quarter: each newly solved puzzle's words keep their revealed-letter
// lists in the progress record; slack 512 KiB).
// CTest runs the short one as soak_short (--frames 60000 --seed 1): 47 to 59 s in the
// ASan+UBSan Debug build on two cores (2 s in RelWithDebInfo). The seed is the run's seed too: the
// player's choices and the game's own (shuffles, particles) come from it. The ad services' threads
// still deliver by the clock, so two runs of a seed may part ways after a while.
// Without --data-dir the soak plays in a fresh temporary data directory, removed after a passing
// run and kept after a failing one; a given --data-dir must be empty or missing, so a player's
// progress is never played over.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/GameRuntime.h"
#include "app/SceneSetup.h"
#include "kestrum/core/KesEngine.h"
#include "kestrum/generics/IObserver.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/GameEvents.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "kestrum/word/assembling/game/core/WAGameController.h"
#include "platform/config/Settings.h"
#include "platform/files/Storage.h"
#include "platform/host/NullHost.h"
#include "platform/input/InputSystem.h"
#include "platform/os/AddressOpener.h"
#include "platform/render/SpriteStore.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"
#include "platform/serialization/JsonRecord.h"
#include "soak/LiveMemory.h"
#include "soak/SavedDataCheck.h"
#include "soak/SoakLog.h"
#include "soak/SoakPlayer.h"

#ifndef GLIMORA_SOAK_ASSETS_DIR
#define GLIMORA_SOAK_ASSETS_DIR "assets"
#endif

namespace Glimora::Soak {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::size_t kFailuresKept = 30;
constexpr int kMemoryWindows = 8;

namespace WA = Kestrum::Word::Assembling;

struct Options {
    std::uint64_t frames = 200000;
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path assetsDir = GLIMORA_SOAK_ASSETS_DIR;
    std::uint64_t checkEvery = 500;  // frames between two looks at the saved files
    std::uint64_t warmup = 20000;    // frames before the heap has to stay flat
    long long slackBytes = 512 * 1024;
};

const char* kUsage =
    "usage: glimora_soak [--frames N] [--seed S] [--data-dir DIR] [--assets DIR] [--check-every K]\n"
    "                    [--warmup W] [--slack-bytes B]\n";

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::printf("%s", kUsage);
            std::exit(0);
        }
        static const std::vector<std::string> kKnown{"--frames",      "--seed",   "--data-dir",   "--assets",
                                                     "--check-every", "--warmup", "--slack-bytes"};
        if (std::find(kKnown.begin(), kKnown.end(), arg) == kKnown.end()) {
            std::fprintf(stderr, "glimora_soak: unknown option %s\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "glimora_soak: %s needs a value\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (arg == "--data-dir") {
            options.dataDir = value;
            continue;
        }
        if (arg == "--assets") {
            options.assetsDir = value;
            continue;
        }
        // Digits only: a sign, a fraction or a number too large would be wrapped or cut silently.
        std::uint64_t number = 0;
        try {
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) throw std::invalid_argument(value);
            number = std::stoull(value);
            if (arg == "--seed" && number > 0xFFFFFFFFull) throw std::out_of_range(value);
        } catch (const std::exception&) {
            std::fprintf(stderr, "glimora_soak: %s wants a whole number, not \"%s\"\n", arg.c_str(), value.c_str());
            return std::nullopt;
        }
        if (arg == "--frames") options.frames = number;
        else if (arg == "--seed") options.seed = static_cast<std::uint32_t>(number);
        else if (arg == "--check-every") options.checkEvery = std::max<std::uint64_t>(number, 1);
        else if (arg == "--warmup") options.warmup = number;
        else options.slackBytes = static_cast<long long>(std::min<std::uint64_t>(number, 1ull << 62));
    }
    return options;
}

// A directory of the soak's own under the system's temporary directory.
std::optional<std::filesystem::path> FreshTemporaryDirectory(const char* stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return std::filesystem::path(pattern);
}

// The board events of the puzzle on screen: words found, extra words, hints, endings.
class GameTally : public Kestrum::Generic::IObserver<WA::RevealedWordEv>,
                  public Kestrum::Generic::IObserver<WA::ExtraWordNewEv>,
                  public Kestrum::Generic::IObserver<WA::EndingEv> {
public:
    // A new puzzle: what its board shows already is not counted.
    void Attach(WA::WAGameController& game) {
        m_revealed.clear();
        for (const auto& word : game.SubLevelData()->Words) m_revealed[word.Word] = word.Revealed.size();
        game.Messenger()->AddObserver(this);
    }
    void ReceiveMessage(WA::RevealedWordEv ev) override {
        std::size_t& before = m_revealed[ev.Word];
        // A hint shows one more letter; a word formed shows all of them at once.
        if (ev.Revealed.size() == before + 1) ++hints;
        if (ev.Revealed.size() >= ev.Word.size() && before < ev.Word.size()) ++wordsFound;
        before = ev.Revealed.size();
    }
    void ReceiveMessage(WA::ExtraWordNewEv) override { ++extraWords; }
    void ReceiveMessage(WA::EndingEv) override { ++puzzlesFinished; }

    long long wordsFound = 0;
    long long extraWords = 0;
    long long hints = 0;
    long long puzzlesFinished = 0;

private:
    std::unordered_map<std::string, std::size_t> m_revealed;
};

// The game as the program builds it, headless, drawing nothing; the addresses it opens are
// counted.
struct Game {
    Platform::Settings settings;
    Platform::RecordingAddressOpener opener;
    Platform::NullHost host;
    std::unique_ptr<Glimora::App::GameRuntime> runtime;

    Game(Platform::Log& log, const std::filesystem::path& assets, const std::filesystem::path& data)
        : host(log, nullptr, &opener),
          runtime(std::make_unique<Glimora::App::GameRuntime>(log, settings, assets,
                                                               std::make_unique<Platform::Storage>(data))) {}
    // After the log check listens, so that start-up lines are judged too. Why the game cannot
    // run, when it cannot.
    std::optional<std::string> Start(Platform::Log& log, const std::filesystem::path& assets) {
        settings.LoadDefaults(assets / "settings.json", log);
        runtime->LoadSprites();
        Platform::HostOptions options;
        options.width = static_cast<int>(settings.GetInt("window.width", 540));
        options.height = static_cast<int>(settings.GetInt("window.height", 960));
        host.Start(options, runtime->Sprites());
        return runtime->Start(host, options);
    }
    ~Game() {
        // The game before the host whose opener its objects hold.
        runtime.reset();
    }
};

WA::WAPersister* Progress() {
    auto* engine = Kestrum::Core::KesEngine::Instance();
    auto* persisters = engine ? engine->GetSystem<Kestrum::Serialization::GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<WA::WAPersister>() : nullptr;
}

// Why the current puzzle may not be played, or empty when it is an unlocked sub-level.
std::string LockedPuzzleProblem(const WA::WAPersister& progress) {
    const int s = progress.StageIdx(), l = progress.LevelIdx(), k = progress.SubLevelIdx();
    const std::string where =
        "(stage " + std::to_string(s) + ", level " + std::to_string(l) + ", sub-level " + std::to_string(k) + ")";
    const auto& stages = progress.Stages();
    if (s < 0 || s >= static_cast<int>(stages.size())) return "the game scene's puzzle " + where + " has no stage";
    const auto& levels = stages[static_cast<std::size_t>(s)].Levels;
    if (l < 0 || l >= static_cast<int>(levels.size())) return "the game scene's puzzle " + where + " has no level";
    const auto& subLevels = levels[static_cast<std::size_t>(l)].SubLevels;
    if (k < 0 || k >= static_cast<int>(subLevels.size())) return "the game scene's puzzle " + where + " has no sub-level";
    if (!subLevels[static_cast<std::size_t>(k)].HasUnlocked) return "the game scene's puzzle " + where + " is locked";
    return {};
}

struct MemoryWindow {
    std::uint64_t firstFrame = 0;
    long long minBytes = -1;
    long long maxBytes = 0;
    long long minBlocks = -1;
    long long residentAtStart = 0;
};

std::string Mebibytes(long long bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

int Run(const Options& options) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(options.assetsDir / "settings.json", ec)) {
        std::fprintf(stderr, "glimora_soak: no shipped assets in %s\n", options.assetsDir.string().c_str());
        return 2;
    }
    bool ownDataDir = false;
    std::filesystem::path dataDir;
    if (options.dataDir) {
        dataDir = *options.dataDir;
        const bool fresh = !std::filesystem::exists(dataDir, ec) ||
                           (std::filesystem::is_directory(dataDir, ec) && std::filesystem::is_empty(dataDir, ec) && !ec);
        if (!fresh) {
            std::fprintf(stderr, "glimora_soak: the data directory %s is not an empty directory; the soak plays only over a fresh one\n",
                         dataDir.string().c_str());
            return 2;
        }
    } else if (auto fresh = FreshTemporaryDirectory("glimora-soak-data")) {
        dataDir = *fresh;
        ownDataDir = true;
    } else {
        std::fprintf(stderr, "glimora_soak: cannot make a temporary data directory\n");
        return 2;
    }
    const auto scratch = FreshTemporaryDirectory("glimora-soak-check");
    if (!scratch) {
        std::fprintf(stderr, "glimora_soak: cannot make a temporary directory for the checks\n");
        return 2;
    }

    // Declared before the game: the world holds pointers to them until it goes.
    GameTally tally;
    SoakPlayer player(options.seed);
    std::vector<std::string> failures;
    long long moreFailures = 0;
    const auto fail = [&failures, &moreFailures](std::uint64_t frame, const std::string& what) {
        if (failures.size() >= kFailuresKept) {
            ++moreFailures;
            return;
        }
        std::fprintf(stderr, "soak: frame %llu: %s\n", static_cast<unsigned long long>(frame), what.c_str());
        failures.push_back("frame " + std::to_string(frame) + ": " + what);
    };

    // The log outlives the game, so that the lines written while it is torn down are judged too.
    Platform::Log log;
    SoakLogCheck logCheck(log, ExpectedSoakLines());
    auto game = std::make_unique<Game>(log, options.assetsDir, dataDir);
    WA::StagesData content;
    if (const auto text = game->runtime->Resources().LoadText("stagedata")) Platform::FromJson(*text, content);
    SavedDataCheck saved(dataDir, *scratch, content);
    // The player's choices and the game's own come from the seed: a soak repeats itself.
    game->runtime->World().SetRunSeed(options.seed);
    if (const auto failure = game->Start(log, options.assetsDir)) {
        std::fprintf(stderr, "glimora_soak: the game cannot start: %s\n", failure->c_str());
        return 1;
    }
    Platform::World& world = game->runtime->World();

    std::map<std::string, long long> sceneLoads;
    std::uint64_t loadSerial = 0;
    const Platform::Connection countsLoads =
        world.AddSceneLoadedListener([&sceneLoads, &loadSerial](const Platform::SceneInfo& scene, Platform::LoadSceneMode) {
            ++sceneLoads[scene.name];
            ++loadSerial;
        });
    std::uint64_t attachedSerial = ~std::uint64_t{0};
    long long houseAds = 0, videoAds = 0, ratePrompts = 0, selectionOpenings = 0, addressesOpened = 0;
    std::vector<const Platform::SceneObject*> overlaysBefore;
    const Platform::SceneObject* coveredOverlay = nullptr;
    bool rateShown = false, selectionShown = false;
    long long coinsPeak = 0;
    long long peakBytes = 0, peakBlocks = 0;

    std::vector<MemoryWindow> windows;
    const std::uint64_t warmup = std::min(options.warmup, options.frames / 2);
    const std::uint64_t windowFrames = std::max<std::uint64_t>((options.frames - warmup) / kMemoryWindows, 1);

    const auto start = std::chrono::steady_clock::now();
    std::uint64_t frame = 0;
    for (; frame < options.frames; ++frame) {
        logCheck.SetFrame(frame);
        player.Step(kFrame, world, game->runtime->Input());
        game->runtime->Step(kFrame);

        if (world.QuitRequested()) {
            fail(frame, "the game asked to end (exit code " + std::to_string(world.ExitCode()) + ")");
            break;
        }
        // A puzzle that has started: its board events are counted from now on.
        if (loadSerial != attachedSerial && world.ActiveScene().name == WA::Constants::SceneGameId) {
            auto* controller = world.FindComponent<WA::WAGameController>();
            if (controller && controller->SubLevelData() && controller->Messenger()) {
                tally.Attach(*controller);
                attachedSerial = loadSerial;
            }
        }

        // The ads and the prompt are roots of their own over the scene: none of the scene's roots
        // may come after one that shows, or it would cover the view and take its taps.
        std::vector<const Platform::SceneObject*> overlays;
        bool rateNow = false;
        const Platform::SceneObject* shownOverlay = nullptr;
        for (const auto& root : world.Roots()) {
            if (!root->ActiveSelf()) continue;
            const std::string& name = root->Name();
            const bool overlay = name == "RateView" || name == "MobileAdsHouseAd" || name == "VideoAdsView";
            if (overlay && !root->IsDestroyPending()) shownOverlay = root.get();
            if (!overlay && shownOverlay && !root->IsPersistent() && shownOverlay != coveredOverlay) {
                coveredOverlay = shownOverlay;  // once per showing, not once per frame
                fail(frame, "the scene's \"" + name + "\" covers the \"" + shownOverlay->Name() + "\" on show");
            }
            if (name == "RateView") rateNow = true;
            if (name != "MobileAdsHouseAd" && name != "VideoAdsView") continue;
            overlays.push_back(root.get());
            if (std::find(overlaysBefore.begin(), overlaysBefore.end(), root.get()) == overlaysBefore.end())
                ++(name == "VideoAdsView" ? videoAds : houseAds);
        }
        overlaysBefore = std::move(overlays);
        if (rateNow && !rateShown) ++ratePrompts;
        rateShown = rateNow;
        if (frame % 6 == 0) {
            const bool selection = world.ActiveScene().name == WA::Constants::SceneMenuId &&
                                   Glimora::App::FindActiveObject(world, "SelectMode") != nullptr;
            if (selection && !selectionShown) ++selectionOpenings;
            selectionShown = selection;
        }
        addressesOpened += static_cast<long long>(game->opener.opened.size());
        game->opener.opened.clear();  // counted; kept, they would grow the heap

        // The invariants.
        if (WA::WAPersister* progress = Progress()) {
            if (progress->Coins() < 0) fail(frame, "coins are " + std::to_string(progress->Coins()));
            coinsPeak = std::max<long long>(coinsPeak, progress->Coins());
            if (world.ActiveScene().name == WA::Constants::SceneGameId && !world.IsSceneLoadPending())
                if (const std::string problem = LockedPuzzleProblem(*progress); !problem.empty()) fail(frame, problem);
        } else {
            fail(frame, "the engine has no progress store");
        }
        if (saved.Changed() || frame % options.checkEvery == 0)
            for (const std::string& problem : saved.Check()) fail(frame, problem);

        const LiveMemory live = CurrentLiveMemory();
        peakBytes = std::max(peakBytes, live.bytes);
        peakBlocks = std::max(peakBlocks, live.allocations);
        if (frame >= warmup) {
            if ((frame - warmup) % windowFrames == 0 && windows.size() < kMemoryWindows) {
                windows.push_back({});
                windows.back().firstFrame = frame;
                windows.back().residentAtStart = ResidentBytes();
            }
            MemoryWindow& window = windows.back();
            window.minBytes = window.minBytes < 0 ? live.bytes : std::min(window.minBytes, live.bytes);
            window.maxBytes = std::max(window.maxBytes, live.bytes);
            window.minBlocks = window.minBlocks < 0 ? live.allocations : std::min(window.minBlocks, live.allocations);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // As the program ends: the world hears it and saves; the files must still load, and the
    // lines written while the game is torn down are judged like all others.
    world.NotifyQuit();
    for (const std::string& problem : saved.Check()) fail(frame, "after the end: " + problem);
    std::string reached = "no progress";
    if (const WA::WAPersister* progress = Progress()) {
        int unlocked = 0, solved = 0, total = 0;
        for (const auto& stage : progress->Stages())
            for (const auto& level : stage.Levels)
                for (const auto& subLevel : level.SubLevels) {
                    ++total;
                    unlocked += subLevel.HasUnlocked ? 1 : 0;
                    solved += subLevel.HasComplete ? 1 : 0;
                }
        reached = "stage " + std::to_string(progress->StageIdx()) + ", level " + std::to_string(progress->LevelIdx()) +
                  ", sub-level " + std::to_string(progress->SubLevelIdx()) + "; " + std::to_string(solved) + " solved and " +
                  std::to_string(unlocked) + " unlocked of " + std::to_string(total) + " puzzles";
    }
    game.reset();
    std::filesystem::remove_all(*scratch, ec);

    const PlayerTally& input = player.Tally();
    std::printf("soak: %llu frames (%.1f minutes of game time) with seed %u in %.1f s (%.0f frames per second)\n",
                static_cast<unsigned long long>(frame), static_cast<double>(frame) * kFrame / 60.0, options.seed, seconds,
                seconds > 0 ? static_cast<double>(frame) / seconds : 0.0);
    std::printf("  scene loads: %lld menu, %lld game\n", sceneLoads[WA::Constants::SceneMenuId],
                sceneLoads[WA::Constants::SceneGameId]);
    std::printf("  progress at the end: %s\n", reached.c_str());
    std::printf("  puzzles finished %lld, board words found %lld, extra words %lld, hints %lld, peak coins %lld\n",
                tally.puzzlesFinished, tally.wordsFound, tally.extraWords, tally.hints, coinsPeak);
    std::printf("  level selection opened %lld times; ads shown: %lld house ads, %lld videos; rate prompts %lld;"
                " addresses opened %lld\n",
                selectionOpenings, houseAds, videoAds, ratePrompts, addressesOpened);
    std::printf("  input: %lld button taps, %lld random taps, %lld random drags, %lld scrolls back, %lld board-word swipes, %lld extra-word"
                " swipes, %lld letter swipes, %lld key sequences (%lld keys), %lld second-finger taps, %lld ad closes,"
                " %lld prompt closes, %lld prompt answers, %lld app switches\n",
                input.buttonTaps, input.randomTaps, input.randomDrags, input.scrolls, input.wordSwipes, input.extraSwipes,
                input.noiseSwipes, input.keySequences, input.keys, input.secondFingerTaps, input.adCloseTaps,
                input.rateCloses, input.rateAnswers, input.appSwitches);
    std::printf("  button taps by button:");
    for (const auto& [name, count] : input.tapsByButton) std::printf(" %s %lld,", name.c_str(), count);
    std::printf("\n");
    std::printf("  saved files: %lld saves noticed, %lld checks\n", saved.SavesSeen(), saved.ChecksDone());
    std::printf("  log: %lld info lines, %lld unexpected warnings or errors\n", logCheck.InfoLines(), logCheck.UnexpectedCount());
    for (const AllowedLine& allowed : logCheck.Allowed())
        if (allowed.seen > 0) std::printf("    allowed x%lld: \"%s...\" (%s)\n", allowed.seen, allowed.prefix.c_str(), allowed.why.c_str());
    std::printf("  heap: peak %s in %lld blocks; after the warm-up of %llu frames, per window (lowest / highest live, lowest"
                " blocks, RSS at its start):\n",
                Mebibytes(peakBytes).c_str(), peakBlocks, static_cast<unsigned long long>(warmup));
    for (const MemoryWindow& window : windows)
        std::printf("    from frame %7llu: %s / %s, %lld blocks, RSS %s\n", static_cast<unsigned long long>(window.firstFrame),
                    Mebibytes(window.minBytes).c_str(), Mebibytes(window.maxBytes).c_str(), window.minBlocks,
                    Mebibytes(window.residentAtStart).c_str());

    // The heap is flat when its floor (the lowest live point) over the last quarter of the windows
    // is no higher than over the first quarter, plus the slack: a scene's or a puzzle's objects come
    // and go with the screen on show, a leak raises the floor.
    if (windows.size() >= 4) {
        const std::size_t quarter = windows.size() / 4;
        long long firstBytes = -1, lastBytes = -1, firstBlocks = -1, lastBlocks = -1;
        const auto lower = [](long long& floor, long long value) { floor = floor < 0 ? value : std::min(floor, value); };
        for (std::size_t i = 0; i < quarter; ++i) {
            lower(firstBytes, windows[i].minBytes);
            lower(firstBlocks, windows[i].minBlocks);
            lower(lastBytes, windows[windows.size() - 1 - i].minBytes);
            lower(lastBlocks, windows[windows.size() - 1 - i].minBlocks);
        }
        std::printf("  heap floor moved by %+lld bytes and %+lld blocks from the first to the last quarter (slack %lld bytes)\n",
                    lastBytes - firstBytes, lastBlocks - firstBlocks, options.slackBytes);
        if (lastBytes - firstBytes > options.slackBytes)
            fail(frame, "the heap's floor rose by " + std::to_string(lastBytes - firstBytes) + " bytes after the warm-up");
    }
    if (moreFailures > 0) failures.push_back(std::to_string(moreFailures) + " more broken invariants");
    for (const std::string& line : logCheck.Unexpected()) failures.push_back("unexpected log line at " + line);
    if (logCheck.UnexpectedCount() > static_cast<long long>(logCheck.Unexpected().size()))
        failures.push_back(std::to_string(logCheck.UnexpectedCount() - static_cast<long long>(logCheck.Unexpected().size())) +
                           " more unexpected log lines");
    if (tally.puzzlesFinished == 0) failures.push_back("no puzzle was finished");
    if (selectionOpenings == 0) failures.push_back("the level selection never opened");
    if (houseAds + videoAds == 0) failures.push_back("no ad was shown");
    if (ratePrompts == 0) failures.push_back("the rate prompt never showed");
    if (!saved.ProgressSeen()) failures.push_back("the progress was never saved");

    if (!failures.empty()) {
        std::printf("SOAK FAILED (%zu problems; the data directory is kept: %s)\n", failures.size(), dataDir.string().c_str());
        for (const std::string& failure : failures) std::printf("  %s\n", failure.c_str());
        return 1;
    }
    if (ownDataDir) std::filesystem::remove_all(dataDir, ec);
    std::printf("SOAK PASSED\n");
    return 0;
}

}  // namespace

}  // namespace Glimora::Soak

int main(int argc, char** argv) {
    // Headless: no display and no sound card are looked for.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Line by line, so that a crash keeps what was printed before it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto options = Glimora::Soak::ParseOptions(argc, argv);
    if (!options) return 2;
    return Glimora::Soak::Run(*options);
}
