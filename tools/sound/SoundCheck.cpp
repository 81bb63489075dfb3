/*
 * Compares each entry of sounds.json with the WAV file it points to, as measured by the external
 * sox program. CheckSounds drives the work: it reads the manifest, makes sure sox runs, then for
 * each usable entry runs sox twice, turns the printed text into numbers and hands these to the
 * judging step. Problems are collected as text lines instead of stopping the run, so one bad clip
 * does not hide the next. Parsing and judging touch neither disk nor processes, which lets tests
 * feed them fixed text and figures.
 */
#include "SoundCheck.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Sound.h"

// POSIX has the program declare this itself; RunTool passes it on so that the child gets the same
// environment.
extern char** environ;

namespace Glimora::Sound {

namespace {

// The value after "label:" on the line that starts with `label`, trimmed; none when absent.
std::optional<std::string> Field(const std::string& text, const std::string& label) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(label, 0) != 0) continue;
        // The search starts behind the label because sox pads some labels before the colon, as in
        // "Channels       : 1".
        const std::size_t colon = line.find(':', label.size());
        if (colon == std::string::npos) continue;
        const std::size_t begin = line.find_first_not_of(" \t", colon + 1);
        const std::size_t end = line.find_last_not_of(" \t\r");
        // A label with nothing after it gives an empty string, not none; Number treats both as
        // missing.
        if (begin == std::string::npos) return std::string();
        return line.substr(begin, end - begin + 1);
    }
    return std::nullopt;
}

std::optional<double> Number(const std::string& text, const std::string& label) {
    const auto value = Field(text, label);
    if (!value || value->empty()) return std::nullopt;
    char* end = nullptr;
    // strtod reports overflow only through errno and leaves it alone on success, so an old value
    // must be cleared first.
    errno = 0;
    const double number = std::strtod(value->c_str(), &end);
    // Refuses text that does not begin with a number ("many"), values out of range, and inf or
    // nan.
    if (end == value->c_str() || errno != 0 || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool InsideFolder(const std::string& file) {
    const std::filesystem::path relative(file);
    // Works on the text alone, so any ".." is refused, even inside a name such as "a..b.wav".
    return !file.empty() && !relative.is_absolute() && file.find("..") == std::string::npos;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::optional<ManifestClip> ReadEntry(const nlohmann::json& entry) {
    // The order matters: the const operator[] of the JSON library must not be used on an absent
    // key, so each contains() comes before its lookup. A negative or fractional sample count is
    // refused, since only unsigned integers pass.
    const bool complete =
        entry.is_object() && entry.contains("name") && entry["name"].is_string() && entry.contains("folder") &&
        entry["folder"].is_string() && entry.contains("file") && entry["file"].is_string() &&
        entry.contains("channels") && entry["channels"].is_number_integer() && entry.contains("seconds") &&
        entry["seconds"].is_number() && entry.contains("samples") && entry["samples"].is_number_unsigned();
    if (!complete) return std::nullopt;
    return ManifestClip{entry["name"].get<std::string>(), entry["folder"].get<std::string>(),
                        entry["file"].get<std::string>(), entry["channels"].get<int>(),
                        entry["seconds"].get<double>(),   entry["samples"].get<std::size_t>()};
}

}  // namespace

std::optional<SoxStat> ParseSoxStat(const std::string& text) {
    const auto samples = Number(text, "Samples read");
    const auto length = Number(text, "Length (seconds)");
    const auto maximum = Number(text, "Maximum amplitude");
    const auto minimum = Number(text, "Minimum amplitude");
    // The run of spaces is part of the label and must match what sox prints.
    const auto rms = Number(text, "RMS     amplitude");
    if (!samples || !length || !maximum || !minimum || !rms || *samples < 0) return std::nullopt;
    return SoxStat{static_cast<std::size_t>(*samples), *length, *maximum, *minimum, *rms};
}

std::optional<SoxInfo> ParseSoxInfo(const std::string& text) {
    const auto channels = Number(text, "Channels");
    const auto rate = Number(text, "Sample Rate");
    const auto precision = Number(text, "Precision");  // "16-bit": the number stops at the dash
    const auto encoding = Field(text, "Sample Encoding");
    if (!channels || !rate || !precision || !encoding) return std::nullopt;
    return SoxInfo{static_cast<int>(*channels), static_cast<int>(*rate), static_cast<int>(*precision), *encoding};
}

// The checks are independent, so one clip can earn several lines: a wrong manifest length usually
// shows in both samples and seconds. The length may differ by about 23.7 microseconds (one sample
// at 44100 Hz plus the print rounding): 11 over passes, 46 over fails.
std::vector<std::string> JudgeClip(const ManifestClip& clip, const SoxInfo& info, const SoxStat& stat) {
    std::vector<std::string> problems;
    const std::string name = clip.folder + "/" + clip.name + ": ";
    if (info.channels != clip.channels)
        problems.push_back(name + std::to_string(info.channels) + " channels, the manifest says " +
                           std::to_string(clip.channels));
    if (info.sampleRate != kSampleRate || info.precisionBits != 16 ||
        info.encoding.find("Signed Integer PCM") == std::string::npos)
        problems.push_back(name + "is " + std::to_string(info.sampleRate) + " Hz " +
                           std::to_string(info.precisionBits) + "-bit " + info.encoding +
                           ", not 44100 Hz 16-bit signed integer PCM");
    // The manifest counts samples per channel and sox counts over all of them: 617400 in stereo
    // must read as 1234800. A negative channel count becomes 0 before the cast, which would
    // otherwise make it huge.
    const std::size_t expected = clip.samples * static_cast<std::size_t>(std::max(clip.channels, 0));
    if (stat.samplesRead != expected)
        problems.push_back(name + std::to_string(stat.samplesRead) + " samples read, the manifest says " +
                           std::to_string(clip.samples) + " x " + std::to_string(clip.channels));
    // sox prints the length to a microsecond, well inside one sample.
    if (std::abs(stat.lengthSeconds - clip.seconds) > 1.0 / kSampleRate + 1e-6)
        problems.push_back(name + "lasts " + Fixed(stat.lengthSeconds, 6) + " s, not " + Fixed(clip.seconds, 6) + " s");
    // Both sides are tested because a wave need not be symmetric; a peak exactly on the limit
    // already fails.
    if (stat.maximum >= kClipLimit || stat.minimum <= -kClipLimit)
        problems.push_back(name + "peaks at " + Fixed(stat.maximum, 6) + " / " + Fixed(stat.minimum, 6) +
                           ", not inside +-0.891 (-1 dBFS)");
    if (std::max(stat.maximum, -stat.minimum) < kQuietLimit)
        problems.push_back(name + "peaks at only " + Fixed(std::max(stat.maximum, -stat.minimum), 6) +
                           ": too quiet to hear");
    // Judges the measured length, not the manifest's; exactly 20 or 40 s passes.
    if (clip.folder == "bgm" && (stat.lengthSeconds < kShortestMusic || stat.lengthSeconds > kLongestMusic))
        problems.push_back(name + "lasts " + Fixed(stat.lengthSeconds, 3) + " s; music loops last 20 to 40 s");
    return problems;
}

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    ToolRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        run.failure = std::string("cannot make a pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added: its original write end may be closed only
    // after both output streams have been copied from it.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer into `words`, which must not grow from here on, or they could dangle.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below would never see the end of the
    // output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // posix_spawnp returns the error number itself, so errno is not consulted.
        run.failure = std::strerror(spawned);
        return run;
    }
    run.started = true;
    char buffer[4096];
    // Output is drained before waiting: a child blocked on a full pipe would never exit if the
    // parent waited first.
    for (;;) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal gets 128 plus its number, as in a shell: signal 9 gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return run;
}

std::vector<std::string> CheckSounds(const std::filesystem::path& audioDir, std::vector<std::string>& report) {
    const std::filesystem::path manifestPath = audioDir / "sounds.json";
    std::ifstream in(manifestPath);
    if (!in) return {manifestPath.string() + " is missing"};
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("clips") ||
        !manifest["clips"].is_array())
        return {manifestPath.string() + " is not a sound manifest"};

    // Tried once up front, so a missing sox gives one problem instead of one per clip.
    const ToolRun version = RunTool("sox", {"--version"});
    if (!version.started || version.exitCode != 0)
        return {"cannot run sox (" + (version.started ? version.output : version.failure) +
                "): install it with scripts/setup (Debian package sox)"};

    std::vector<std::string> problems;
    if (manifest["clips"].empty()) problems.push_back("the manifest lists no clips");
    std::set<std::string> seen;
    for (const nlohmann::json& entry : manifest["clips"]) {
        const std::optional<ManifestClip> clip = ReadEntry(entry);
        if (!clip) {
            problems.push_back("a clip without name, folder, file, channels, seconds and samples");
            continue;
        }
        const std::string name = clip->folder + "/" + clip->name;
        // A duplicate is reported but still checked; the same name in another folder is no
        // duplicate.
        if (!seen.insert(name).second) problems.push_back(name + " appears twice");
        if (!InsideFolder(clip->file)) {
            problems.push_back(name + ": " + clip->file + " points outside the audio folder");
            continue;
        }
        const std::string path = (audioDir / clip->file).string();
        if (!std::filesystem::is_regular_file(audioDir / clip->file)) {
            problems.push_back(name + ": " + clip->file + " is missing");
            continue;
        }
        const ToolRun infoRun = RunTool("sox", {"--i", path});
        // stat prints its figures on standard error, which is why RunTool merges both streams.
        const ToolRun statRun = RunTool("sox", {path, "-n", "stat"});
        const auto info = infoRun.exitCode == 0 ? ParseSoxInfo(infoRun.output) : std::nullopt;
        const auto stat = statRun.exitCode == 0 ? ParseSoxStat(statRun.output) : std::nullopt;
        if (!info || !stat) {
            // Quotes the run that failed, the info run first if both did.
            problems.push_back(name + ": sox cannot read " + path + ": " + (info ? statRun.output : infoRun.output));
            continue;
        }
        // Figures are reported before judging, so a readable clip that fails still gets its line.
        // The 1e-9 floor keeps log10 away from zero: total silence shows as -180 dBFS, a peak of
        // 0.5 as -6.0.
        const double peak = std::max(stat->maximum, -stat->minimum);
        report.push_back(name + ": " + Fixed(stat->lengthSeconds, 3) + " s, " + std::to_string(info->channels) +
                         " ch, peak " + Fixed(20 * std::log10(std::max(peak, 1e-9)), 1) + " dBFS, rms " +
                         Fixed(20 * std::log10(std::max(stat->rms, 1e-9)), 1) + " dBFS");
        for (std::string& problem : JudgeClip(*clip, *info, *stat)) problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace Glimora::Sound
