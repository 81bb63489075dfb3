#include "SoundBook.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "Effects.h"
#include "Filters.h"
#include "Mix.h"
#include "Music.h"
#include "WaveFile.h"

namespace Glimora::Sound {

namespace {

ClipJob Effect(std::string name, double seconds, Sound (*render)(std::size_t)) {
    return ClipJob{std::move(name), "sfx", ClipKind::Effect, seconds, render};
}

ClipJob Music(std::string name, Tune (*tune)()) {
    return ClipJob{std::move(name), "bgm", ClipKind::Music, tune().Seconds(),
                   [tune](std::size_t) { return RenderLoop(tune()); }};
}

}  // namespace

std::vector<ClipJob> AllClipJobs() {
    return {
        Effect("button", 0.12, ButtonTap),        // every button of the menus and the puzzle
        Effect("cling", 0.5, CoinChime),          // a coin reaches the counter, the stage bonus
        Effect("exist", 0.3, AlreadyFound),       // a word formed again that was found before
        Effect("correct", 0.6, WordFound),        // a puzzle word revealed
        Effect("shuffle", 0.5, LetterShuffle),    // the wheel's letters shuffled
        Effect("connect", 0.1, LetterConnect),    // a letter joins the swipe
        Effect("ending", 2.0, LevelFanfare),      // the level-complete view opens
        Effect("fireworks", 1.5, FireworkBurst),  // looped under the level-complete view
        Effect("pop", 0.15, BubblePop),           // a soft bubble pop
        Effect("wrong", 0.35, WrongWord),         // a word that is not in the dictionary
        Music("bgm_menu", MenuTune),              // the menus
        Music("bgm_game", GameTune),              // the puzzle
    };
}

Sound RenderClip(const ClipJob& job) {
    Sound sound = job.render(FramesFor(job.seconds));
    if (job.kind == ClipKind::Effect) {
        RemoveRumble(sound, Tail::Cut);
        Normalise(sound, kEffectPeakDecibels);
        // A safety net under the envelopes: whatever rings at the very end is brought down to zero.
        FadeEnds(sound, 0.001f, 0.02f);
    } else {
        NormaliseLoudness(sound, kMusicRmsDecibels, kMusicPeakCeilingDecibels);
        StartLoopQuietly(sound, FramesFor(0.01));
    }
    return sound;
}

std::vector<RenderedClip> WriteAllSounds(const std::filesystem::path& audioDir, std::vector<std::string>& problems) {
    const std::filesystem::path manifestPath = audioDir / "sounds.json";
    std::error_code ignored;
    std::filesystem::remove(manifestPath, ignored);

    const std::vector<ClipJob> jobs = AllClipJobs();
    std::set<std::string> names;
    for (const ClipJob& job : jobs) {
        if (!names.insert(job.name).second) problems.push_back("two clips are named " + job.name);
        std::filesystem::create_directories(audioDir / job.folder, ignored);
    }
    if (!problems.empty()) return {};

    // Each clip depends only on its own job, so the order the threads take them in does not
    // change a single byte. The music loops take longest, and go first.
    std::vector<std::optional<RenderedClip>> results(jobs.size());
    std::vector<std::string> failures(jobs.size());
    std::vector<std::size_t> order(jobs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return jobs[i].kind == ClipKind::Music; });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t n = next++; n < jobs.size(); n = next++) {
            const std::size_t i = order[n];
            const ClipJob& job = jobs[i];
            const Sound sound = RenderClip(job);
            const std::size_t frames = FramesFor(job.seconds);
            if (sound.Frames() != frames) {
                failures[i] =
                    job.name + " renders " + std::to_string(sound.Frames()) + " samples, not " + std::to_string(frames);
                continue;
            }
            const std::string file = job.folder + "/" + job.name + ".wav";
            const std::string failure = WriteWave(audioDir / file, sound);
            if (!failure.empty()) {
                failures[i] = failure;
                continue;
            }
            results[i] = RenderedClip{job.name,
                                      job.folder,
                                      file,
                                      sound.ChannelCount(),
                                      job.seconds,
                                      frames,
                                      Decibels(Peak(sound)),
                                      Decibels(Rms(sound))};
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    std::vector<RenderedClip> written;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (results[i]) written.push_back(*results[i]);
        if (!failures[i].empty()) problems.push_back(failures[i]);
    }
    if (!problems.empty()) return written;

    const std::filesystem::path partial = audioDir / "sounds.json.partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << Manifest(written).dump(1, '\t') << '\n';
        if (!out) {
            problems.push_back("cannot write " + partial.string());
            return written;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, manifestPath, error);
    if (error) problems.push_back("cannot write " + manifestPath.string() + ": " + error.message());
    return written;
}

nlohmann::ordered_json Manifest(const std::vector<RenderedClip>& clips) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RenderedClip& clip : clips)
        list.push_back({{"name", clip.name},
                        {"folder", clip.folder},
                        {"file", clip.file},
                        {"channels", clip.channels},
                        {"seconds", clip.seconds},
                        {"samples", clip.frames}});
    return {{"sampleRate", kSampleRate}, {"clips", list}};
}

}  // namespace Glimora::Sound
